#pragma once

#include "engine/core/DateTime.h"
#include "ui/navigation/OverlayManager.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/PopupManager.h"

namespace Orvanta {

/// The way to the three managers. As a component of the scene it also answers the back key.
class Nav : public Engine::Component {
public:
    /// None when the scene has no such manager.
    static Engine::Ref<PanelManager> Panel();
    static Engine::Ref<PopupManager> Popup();
    static Engine::Ref<OverlayManager> Overlay();

    /// Closes the overlay that shows, if it can be closed, and nothing else. Without one, closes a popup that has a
    /// close button, and leads from the active panel to the menu or, twice, out of the game.
    static void HandleEscapeButton();

    ListContainer HomePanels;                      ///< Where going back quits.
    ListContainer PanelsWithoutBack;               ///< Those that the game's flow must leave by itself.
    std::function<SharedPanelParams()> HomeParams; ///< What the menu is opened with.

protected:
    void OnCreate() override;

private:
    void GoBack();

    Engine::DateTime _quitRequestedAt;
};

} // namespace Orvanta
