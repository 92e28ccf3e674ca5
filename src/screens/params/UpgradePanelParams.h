#pragma once

#include "data/models/UpgradeData.h"
#include "ui/navigation/PanelParams.h"

#include <vector>

namespace Game {

struct UpgradePanelParams : Orvanta::PanelParams {
    explicit UpgradePanelParams(std::vector<Game::UpgradeData> rows)
        : PanelParams("UpgradePanel"), UpgradeData(std::move(rows)) {}

    std::vector<Game::UpgradeData> UpgradeData; ///< One for each row of the panel.
};

} // namespace Game
