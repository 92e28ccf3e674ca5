#pragma once

#include "data/models/CustomizationItemData.h"
#include "ui/navigation/PopupParams.h"

namespace Game {

/// The reward for a completed level while lootboxes are off: an item that the level unlocked, or else coins.
struct UnlockPopupParams : Orvanta::PopupParams {
    UnlockPopupParams(Engine::Ref<Game::CustomizationItemData> item, float coinReward, int completedLevel)
        : PopupParams("UnlockPopup"), CustomizationItemData(item), CoinReward(coinReward),
          CompletedLevel(completedLevel) {}

    Engine::Ref<Game::CustomizationItemData> CustomizationItemData; ///< None for a coin reward.
    float CoinReward;
    int CompletedLevel;
};

} // namespace Game
