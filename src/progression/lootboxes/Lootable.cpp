/*
 * Gives each prize its picture, its text and its effect. An item prize works on the unlocked list
 * of its kind, and a coin prize pays through the game controller.
 */
#include "progression/lootboxes/Lootable.h"

#include "data/PlayerData.h"
#include "engine/text/Culture.h"
#include "framework/ObservableList.h"
#include "match/GameController.h"
#include "progression/customization/CustomizationController.h"

namespace Game {
using namespace Engine;

SpritePtr Lootable::LootSprite() const {
    return _customizationItem ? _customizationItem->Icon : nullptr;
}

std::string Lootable::LootMessage() const {
    return _customizationItem ? _customizationItem->Name : std::string();
}

int Lootable::Tier() const {
    return _customizationItem ? static_cast<int>(_customizationItem->Tier) : 0;
}

template <CustomizationTypes Kind>
bool LootableOf<Kind>::IsViable() const {
    return CustomizationItem() && !CustomizationController::UnlockedIds(Kind)->Contains(CustomizationItem()->Id);
}

template <CustomizationTypes Kind>
void LootableOf<Kind>::Loot() {
    // Checked again at the grant, since the item may have been unlocked after the draw; otherwise
    // its id would be added twice.
    if (IsViable())
        CustomizationController::UnlockedIds(Kind)->Add(CustomizationItem()->Id);
}

// The template's methods are defined in this source file, so a kind used elsewhere needs its
// instantiation here to link.
template class LootableOf<CustomizationTypes::Ball>;
template class LootableOf<CustomizationTypes::Stadium>;
template class LootableOf<CustomizationTypes::Hat>;
template class LootableOf<CustomizationTypes::Jersey>;

// Worked out anew at each call, so the message and the grant both follow the level of their own
// moment.
float LootableCoin::Amount() {
    return GameController::CalculateCoinRewardForLevelUp(PlayerData::Instance().Level());
}

std::string LootableCoin::LootMessage() const {
    return Culture::Current().N0(Amount());
}

void LootableCoin::Loot() {
    GameController::Instance()->AddCoin(Amount());
}

} // namespace Game
