/*
 * Fills the upgrade list when the menu panel opens and disposes of it when the panel closes.
 * Between those two events it also listens to the player's level, for the case where upgrades were
 * not yet enabled at the opening.
 */
#include "progression/upgrades/NewUsMainMenuUpgradeButtonsController.h"

#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/elements/upgrades/UpgradeItemListElement.h"
#include "screens/panels/MainMenuPanel.h"

namespace Game {

using namespace Engine;

NewUSMainMenuPanel& NewUsMainMenuUpgradeButtonsController::MainMenuPanel() {
    // Found on first use and kept, so it does not matter which method needs the panel first.
    if (!_mainMenuPanel)
        _mainMenuPanel = &Owner().Require<NewUSMainMenuPanel>();
    return *_mainMenuPanel;
}

void NewUsMainMenuUpgradeButtonsController::OnCreate() {
    MainMenuPanel().Opening.Subscribe(this, &NewUsMainMenuUpgradeButtonsController::OnMainMenuPanelOpen);
    MainMenuPanel().Closed.Subscribe(this, &NewUsMainMenuUpgradeButtonsController::OnMainMenuPanelClosed);
}

void NewUsMainMenuUpgradeButtonsController::OnDestroy() {
    // Tests the field and not the getter, so that destruction does not search for a panel that was
    // never needed.
    if (!_mainMenuPanel)
        return;
    _mainMenuPanel->Opening.Unsubscribe(this, &NewUsMainMenuUpgradeButtonsController::OnMainMenuPanelOpen);
    _mainMenuPanel->Closed.Unsubscribe(this, &NewUsMainMenuUpgradeButtonsController::OnMainMenuPanelClosed);
}

void NewUsMainMenuUpgradeButtonsController::OnMainMenuPanelOpen() {
    InitializeUpgradeButtons();
    PlayerData::Stats()["Level"].Changed.Subscribe(this, &NewUsMainMenuUpgradeButtonsController::OnLevelUp);
}

void NewUsMainMenuUpgradeButtonsController::InitializeUpgradeButtons() {
    const auto& parameters = MainMenuPanel().PanelParams();
    // Returns before the flag is set, so a level-up can still fill the rows later.
    if (!parameters || !UpgradeController::Enabled())
        return;
    UpgradeItemList->Initialize(parameters->UpgradeData);
    _upgradeButtonsInitialized = true;
}

void NewUsMainMenuUpgradeButtonsController::OnLevelUp() {
    // Once the rows have been filled, further level-ups leave them alone; an opening fills them
    // whatever the flag says.
    if (!_upgradeButtonsInitialized)
        InitializeUpgradeButtons();
}

void NewUsMainMenuUpgradeButtonsController::OnMainMenuPanelClosed(bool) {
    if (UpgradeItemList)
        UpgradeItemList->Dispose();
    PlayerData::Stats()["Level"].Changed.Unsubscribe(this, &NewUsMainMenuUpgradeButtonsController::OnLevelUp);
}

} // namespace Game
