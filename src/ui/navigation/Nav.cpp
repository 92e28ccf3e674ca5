/*
 * Finds the managers in the scene and turns the back key into a step outwards. GoBack goes down
 * through the layers: an overlay uses up the key press, while the panel step still follows when a
 * popup was closed.
 */
#include "ui/navigation/Nav.h"

#include "engine/device/QuitRequest.h"
#include "engine/input/Input.h"
#include "framework/SingletonBehaviour.h"

namespace Orvanta {
using namespace Engine;

namespace {
// A press on a home panel at 0 ms is only remembered; one at 800 ms quits, whereas one at 1200 ms
// is remembered in its turn.
constexpr double QuitWindowMilliseconds = 1000;
}

Ref<PanelManager> Nav::Panel() {
    return FindSceneInstance<PanelManager>();
}
Ref<PopupManager> Nav::Popup() {
    return FindSceneInstance<PopupManager>();
}
Ref<OverlayManager> Nav::Overlay() {
    return FindSceneInstance<OverlayManager>();
}

void Nav::HandleEscapeButton() {
    RequireSceneInstance<Nav>()->GoBack();
}

void Nav::OnCreate() {
    Input::BackPressed.Subscribe(this, &Nav::GoBack);
}

void Nav::GoBack() {
    // The top-most layer first: an overlay stands over any popup, and while one shows nothing under it is touched,
    // as a tap could not reach it either.
    if (const Ref<OverlayView> overlay = Overlay()->ActiveOverlayView()) {
        overlay->CloseButtonClicked();
        return;
    }
    if (const Ref<PopupView> popup = Popup()->ActivePopupView(); popup && popup->CloseButton)
        Popup()->Close();

    const std::shared_ptr<ContentParams> panel = Panel()->ActiveParams();
    if (!panel || PanelsWithoutBack.Contains(panel->ContentType))
        return;
    if (!HomePanels.Contains(panel->ContentType)) {
        // The panel is asked first, and the menu follows only when it has no way back of its own.
        if (const Ref<PanelView> view = Panel()->ActivePanelView(); !view || !view->GoBack())
            Panel()->ChangePanel(HomeParams());
    } else if ((DateTime::UtcNow() - _quitRequestedAt).TotalMilliseconds() < QuitWindowMilliseconds)
        QuitRequest::Make();
    else
        _quitRequestedAt = DateTime::UtcNow();
}

} // namespace Orvanta
