#pragma once

#include "data/models/UpgradeData.h"
#include "leagues/LeagueEntryData.h"
#include "ui/navigation/OverlayParams.h"

#include <vector>

namespace Game {

/// A player's card from a league's list; with upgrade rows it is the card that shows them.
struct PlayerInfoOverlayParams : Orvanta::OverlayParams {
    explicit PlayerInfoOverlayParams(LeagueEntryData data)
        : OverlayParams("PlayerInfoOverlay", false, true, true), Data(std::move(data)) {}
    PlayerInfoOverlayParams(LeagueEntryData data, std::vector<UpgradeData> upgrades)
        : OverlayParams("PlayerInfoUpgradesOverlay", false, true, true), Data(std::move(data)),
          Upgrades(std::move(upgrades)) {}

    LeagueEntryData Data;
    std::vector<UpgradeData> Upgrades;
};

} // namespace Game
