#include "screens/elements/CustomizationBaseElement.h"

#include "data/PlayerData.h"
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
    default: break;
    }
    Unlocked = true;
    CustomizationController::Instance()->ChangeSelectedItem(ItemData, true, false);
    ToggleSelectedContainer(true);
    ToggleEquippedIconObject(true);
    ToggleEquipContainer(false);
    ToggleLockContainer(false);
    ToggleBuyContainer(false);
    Equipped.Raise(*this);
}

bool CustomizationBaseElement::LevelRequirementsMet(int level) const {
    return RequirementType == RequirementType::Level && level >= Level;
}

} // namespace Game
