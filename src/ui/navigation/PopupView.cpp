/*
 * Runs a popup's entrance and exit, with the close button hidden during both. The manager calls
 * OpenPopup and the closing methods, and the button's click goes back through the manager.
 */
#include "ui/navigation/PopupView.h"

#include "ui/navigation/Nav.h"

namespace Orvanta {

bool PopupView::OpenPopup(SharedPopupParams parameters) {
    _parameters = parameters;
    ResetAnimation();
    Open(*parameters);
    // Open may already have closed the popup; then no entrance must run.
    if (!IsOpen())
        return true;
    SetCloseButtonVisibility(false);
    if (parameters->CustomOpeningAnimation)
        parameters->CustomOpeningAnimation(Owner(), Engine::WhileAlive(this, [this] { FinishOpening(); }));
    else
        ScaleIn();
    return true;
}

void PopupView::ClosePopup() {
    if (IsOpen())
        Close();
}

void PopupView::ClosePopupNow() {
    BeginClosing();
    SetCloseButtonVisibility(false);
    FinishClosing();
}

void PopupView::Close() {
    // A second call stops here, so the exit does not start over.
    if (!BeginClosing())
        return;
    SetCloseButtonVisibility(false);
    ScaleOut();
}

void PopupView::CloseButtonClicked() {
    if (IsCloseButtonShown())
        Nav::Popup()->Close();
}

} // namespace Orvanta
