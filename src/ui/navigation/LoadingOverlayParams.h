/*
 * Fixes the loading overlay to a dimmed background; callers choose only the animation.
 */
#pragma once

#include "ui/navigation/OverlayParams.h"

namespace Game {

struct LoadingOverlayParams : Orvanta::OverlayParams {
    explicit LoadingOverlayParams(bool animationEnabled)
        : OverlayParams("LoadingOverlay", false, true, animationEnabled) {}
};

} // namespace Game
