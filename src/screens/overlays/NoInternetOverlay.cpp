/*
 * Listens for connection changes from opening to closing, and closes itself when a connection is
 * reported.
 */
#include "screens/overlays/NoInternetOverlay.h"

#include "services/InternetConnectionController.h"

namespace Game {
using namespace Orvanta;

void NoInternetOverlay::Open(const OverlayParams& parameters) {
    OverlayView::Open(parameters);
    // Removing the handler first keeps a second opening, with no close in between, from
    // registering it twice.
    InternetConnectionController::StatusChanged.Unsubscribe(this, &NoInternetOverlay::ControllerOnStatusChanged);
    InternetConnectionController::StatusChanged.Subscribe(this, &NoInternetOverlay::ControllerOnStatusChanged);
}

void NoInternetOverlay::Close() {
    OverlayView::Close();
    InternetConnectionController::StatusChanged.Unsubscribe(this, &NoInternetOverlay::ControllerOnStatusChanged);
}

void NoInternetOverlay::ControllerOnStatusChanged(bool hasConnection) {
    if (hasConnection)
        CloseOverlay();
}

} // namespace Game
