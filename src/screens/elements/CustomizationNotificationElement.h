#pragma once

#include "data/models/CustomizationItemData.h"
#include "ui/elements/NotificationElement.h"

#include <vector>

namespace Game {

/// The badge of the shop's button: it shows while some item can be bought with the coins that the player has.
class CustomizationNotificationElement : public NotificationElement {
public:
    static constexpr const char* ConditionKey = "CustomizationCondition";

    bool CheckCondition() override;

    /// Whether one of the items is for sale, not owned, and within the player's coins.
    static bool HasAffordableItem(const std::vector<Engine::Ref<CustomizationItemData>>& items);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCurrencyChanged();
};

} // namespace Game
