#pragma once

#include "engine/scene/Component.h"

namespace Game {

class NewUSMainMenuPanel;
class UpgradeItemListElement;

/// Fills the three-row menu's upgrade rows from its record, once upgrades are open: at the opening, or at the level-up
/// that opens them while the menu shows.
class NewUsMainMenuUpgradeButtonsController : public Engine::Component {
public:
    Engine::Ref<UpgradeItemListElement> UpgradeItemList;

    NewUSMainMenuPanel& MainMenuPanel();
    void InitializeUpgradeButtons();
    void OnMainMenuPanelOpen();
    void OnMainMenuPanelClosed(bool);
    void OnLevelUp();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Ref<NewUSMainMenuPanel> _mainMenuPanel;
    bool _upgradeButtonsInitialized = false;
};

} // namespace Game
