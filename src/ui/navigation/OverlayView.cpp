/*
 * Leads an overlay through opening and closing, with the record it was opened with deciding
 * between animation and an immediate finish.
 */
#include "ui/navigation/OverlayView.h"

#include "ui/navigation/Nav.h"

namespace Orvanta {

void OverlayView::OpenOverlay(SharedOverlayParams parameters) {
    _parameters = parameters;
    ResetAnimation();
    Open(*parameters);
    // An overlay's own Open may have closed it again, and then no entrance may start.
    if (!IsOpen())
        return;
    SetCloseButtonVisibility(false);
    if (parameters->AnimationEnabled)
        ScaleIn();
    else
        FinishOpening();
}

void OverlayView::CloseOverlay() {
    if (IsOpen())
        Close();
}

void OverlayView::Close() {
    if (!BeginClosing())
        return;
    SetCloseButtonVisibility(false);
    if (_parameters->AnimationEnabled)
        ScaleOut();
    else
        FinishClosing();
}

void OverlayView::CloseButtonClicked() {
    // While hidden, the button also refuses the back key.
    if (IsCloseButtonShown())
        Nav::Overlay()->Close();
}

} // namespace Orvanta
