/*
 * Tells an overlay how to appear and leave; by default it dims the screen and is animated.
 */
#pragma once

#include "ui/navigation/ContentParams.h"

namespace Orvanta {

struct OverlayParams : ContentParams {
    explicit OverlayParams(std::string contentType, bool ignoreCloseButton = false, bool showBackgroundImage = true,
                           bool animationEnabled = true)
        : ContentParams(std::move(contentType)), IgnoreCloseButton(ignoreCloseButton),
          ShowBackgroundImage(showBackgroundImage), AnimationEnabled(animationEnabled) {}

    bool IgnoreCloseButton;
    bool ShowBackgroundImage; ///< Dims the screen behind; touches are caught either way.
    // Read at both ends: when false, entrance and exit each finish within the call that starts
    // them.
    bool AnimationEnabled;
};

using SharedOverlayParams = SharedParams<OverlayParams>;

} // namespace Orvanta
