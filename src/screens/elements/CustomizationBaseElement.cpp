/*
 * Handles trying, buying and equipping one customization item, keeping the player data, the
 * CustomizationController and the element's own state in step. Clicked and Equipped are raised
 * last, so listeners see the finished change.
 */
#include "screens/elements/CustomizationBaseElement.h"

#include "data/PlayerData.h"
#include "match/GameController.h"
#include "progression/customization/CustomizationController.h"

namespace Game {

void CustomizationBaseElement::OnClicked() {
    CustomizationController::Instance()->TryItem(ItemData);
    Clicked.Raise(*this);
}

void CustomizationBaseElement::OnEquipClicked() {
    PlayerData& player = PlayerData::Instance();
    switch (CustomizationType) {
    case CustomizationTypes::Hat: player.SetCurrentHat(Id); break;
    case CustomizationTypes::Jersey: player.SetCurrentUniform(Id); break;
    case CustomizationTypes::Ball: player.SetCurrentBall(Id); break;
    case CustomizationTypes::Stadium: player.SetCurrentField(Id); break;
    // Other types store no current id, but are still selected and shown as owned below.
    default: break;
    }
    Unlocked = true;
    CustomizationController::Instance()->ChangeSelectedItem(ItemData, true, false);
    ShowOwned();
    Equipped.Raise(*this);
}

bool CustomizationBaseElement::PayAndAcquire() {
    // A balance equal to the cost is enough; a refusal changes nothing.
    if (PlayerData::Instance().CurrencyAmount() < static_cast<float>(Cost))
        return false;
    GameController::Instance()->RemoveCoin(static_cast<float>(Cost));
    Acquire();
    return true;
}

// Takes no coins and does not refresh the containers; callers do that with ShowOwned.
void CustomizationBaseElement::Acquire() {
    CustomizationController& items = *CustomizationController::Instance();
    items.UnlockItem(ItemData);
    Unlocked = true;
    items.ChangeSelectedItem(ItemData, true, false);
}

void CustomizationBaseElement::ShowOwned() {
    ToggleSelectedContainer(true);
    ToggleEquippedIconObject(true);
    ToggleEquipContainer(false);
    ToggleLockContainer(false);
    ToggleBuyContainer(false);
}

bool CustomizationBaseElement::LevelRequirementsMet(int level) const {
    // An item with another kind of requirement yields false at every level.
    return RequirementType == RequirementType::Level && level >= Level;
}

} // namespace Game
