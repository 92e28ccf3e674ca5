/*
 * Marks each opening as not successful once the base has opened, and shows or hides the optional
 * button container together with the close button.
 */
#include "screens/overlays/AdsNotReadyOverlay.h"

#include "engine/scene/SceneObject.h"

namespace Game {

void AdsNotReadyOverlay::Open(const Orvanta::OverlayParams& parameters) {
    OverlayView::Open(parameters);
    IsSuccess = false;
}

void AdsNotReadyOverlay::SetCloseButtonVisibility(bool willBeOpened) {
    OverlayView::SetCloseButtonVisibility(willBeOpened);
    if (ButtonContainer)
        ButtonContainer->SetActive(willBeOpened);
}

} // namespace Game
