/*
 * Turns requests for the tracking pre-prompt into an open overlay, one at a time. A request opens
 * it at once when no view is active; otherwise OverlayOnClosed opens it later. Both ways read the
 * flags from the shared Request, so the latest request decides what is shown.
 */
#include "services/consent/CommonUiController.h"

#include "engine/core/Global.h"
#include "services/consent/IDFAAuthorizationOverlayParams.h"
#include "services/consent/ZubGmIDFAController.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Engine;
using Orvanta::Nav;
using Orvanta::ZubGmIDFAController;

namespace {

/// The flags of the latest request for the pre-prompt.
struct Request {
    bool OpenedAtStart = false;
    bool IsInitial = false;
    bool Waiting = false; ///< For the overlay in its way to close.
};

void OpenOverlay() {
    const Request& request = Global<Request>();
    if (const Ref<Orvanta::OverlayManager> overlays = Nav::Overlay())
        overlays->Open(IDFAAuthorizationOverlayParams(request.OpenedAtStart, request.IsInitial));
}

} // namespace

void CommonUiController::Initialize() {
    // Removing the handler first keeps a repeated Initialize from subscribing it twice, which
    // would handle each request twice.
    ZubGmIDFAController::IDFACustomUiAuthorizationInitiated.Unsubscribe(&OnIDFACustomUiAuthorizationInitiated);
    ZubGmIDFAController::IDFACustomUiAuthorizationInitiated.Subscribe(&OnIDFACustomUiAuthorizationInitiated);
}

void CommonUiController::OnIDFACustomUiAuthorizationInitiated(bool openedAtStart, bool isInitial) {
    Request& request = Global<Request>();
    request.OpenedAtStart = openedAtStart;
    request.IsInitial = isInitial;
    const Ref<Orvanta::OverlayManager> overlays = Nav::Overlay();
    if (!overlays)
        return;
    if (!overlays->ActiveView()) {
        OpenOverlay();
    } else if (!request.Waiting) {
        // Further requests during the wait only replace the flags; a second subscription would
        // open the pre-prompt more than once.
        request.Waiting = true;
        overlays->Closed.Subscribe(&OverlayOnClosed);
    }
}

void CommonUiController::OverlayOnClosed(const std::string& /*contentType*/) {
    Global<Request>().Waiting = false;
    if (const Ref<Orvanta::OverlayManager> overlays = Nav::Overlay())
        overlays->Closed.Unsubscribe(&OverlayOnClosed);
    OpenOverlay();
}

} // namespace Game
