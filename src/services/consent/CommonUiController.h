#pragma once

#include <string>

namespace Game {

/// Opens the tracking pre-prompt when a request wants it, after any overlay that is open at the time.
class CommonUiController {
public:
    static void Initialize();

    static void OnIDFACustomUiAuthorizationInitiated(bool openedAtStart, bool isInitial);

    /// Opens the waiting pre-prompt once the overlay in its way has closed.
    static void OverlayOnClosed(const std::string& contentType);
};

} // namespace Game
