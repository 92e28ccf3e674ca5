/*
 * Drives the badge from the coin balance. While enabled it listens to "CurrencyAmount", and each
 * change runs the whole check again and hands the result to `SetActive` under `ConditionKey`. The
 * check walks the item collections kind by kind and stops at the first item that could be bought.
 */
#include "screens/elements/CustomizationNotificationElement.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "progression/customization/CustomizationController.h"

namespace Game {

using namespace Engine;

void CustomizationNotificationElement::OnEnable() {
    NotificationElement::OnEnable();
    PlayerData::Stats()["CurrencyAmount"].Changed.Subscribe(this, &CustomizationNotificationElement::OnCurrencyChanged);
    // The event reports only later changes, so the present balance is checked once here.
    OnCurrencyChanged();
}

void CustomizationNotificationElement::OnDisable() {
    PlayerData::Stats()["CurrencyAmount"].Changed.Unsubscribe(this,
                                                              &CustomizationNotificationElement::OnCurrencyChanged);
}

void CustomizationNotificationElement::OnCurrencyChanged() {
    SetActive(CheckCondition(), ConditionKey);
}

bool CustomizationNotificationElement::CheckCondition() {
    // Must come before `HasAffordableItem`, which dereferences the controller without a test.
    const Ref<CustomizationController> items = CustomizationController::TryInstance();
    if (!items)
        return false;
    for (const CustomizationTypes kind :
         {CustomizationTypes::Hat, CustomizationTypes::Jersey, CustomizationTypes::Ball, CustomizationTypes::Stadium,
          CustomizationTypes::Environment, CustomizationTypes::Pack}) {
        if (HasAffordableItem(items->CustomizationItemCollection(kind)))
            return true;
    }
    return false;
}

bool CustomizationNotificationElement::HasAffordableItem(const std::vector<Ref<CustomizationItemData>>& items) {
    const CustomizationController& controller = *CustomizationController::Instance();
    const bool lootboxes = GameConfig::Instance().LootboxesEnabled();
    const float coins = PlayerData::Instance().CurrencyAmount();
    for (const Ref<CustomizationItemData>& item : items) {
        // With lootboxes off only items sold for coins count; with them on, each requirement type
        // goes on to the price test.
        if (!lootboxes && item->RequirementType != RequirementType::Coin)
            continue;
        // Coins equal to the tier's price are enough. A premium item never lights the badge,
        // whatever its price.
        if (coins >= static_cast<float>(controller.GetItemTierPrice(item->Tier)) &&
            !CustomizationController::IsUnlocked(item) && !item->IsPremiumItem)
            return true;
    }
    return false;
}

} // namespace Game
