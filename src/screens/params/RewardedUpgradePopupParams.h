#pragma once

#include "data/models/UpgradeData.h"
#include "ui/navigation/PopupParams.h"

namespace Game {

struct RewardedUpgradePopupParams : Orvanta::PopupParams {
    explicit RewardedUpgradePopupParams(Game::UpgradeData upgradeData)
        : PopupParams("RewardedUpgradePopup"), UpgradeData(std::move(upgradeData)) {}

    Game::UpgradeData UpgradeData; ///< The row that a video pays for.
};

} // namespace Game
