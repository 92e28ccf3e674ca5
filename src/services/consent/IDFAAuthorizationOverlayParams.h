#pragma once

#include "ui/navigation/OverlayParams.h"

namespace Game {

/// Opens the tracking pre-prompt for the request that wants it.
struct IDFAAuthorizationOverlayParams : Orvanta::OverlayParams {
    static constexpr const char* ContentType = "IDFAAuthorizationOverlay";

    IDFAAuthorizationOverlayParams(bool openedAtStart, bool isInitial)
        : OverlayParams(ContentType, false, true, true), OpenedAtStart(openedAtStart), IsInitial(isInitial) {}

    bool OpenedAtStart; ///< The request was made at the start rather than after a match.
    bool IsInitial;     ///< The first request of its kind on this device.
};

} // namespace Game
