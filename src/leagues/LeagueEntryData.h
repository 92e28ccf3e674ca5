#pragma once

#include "data/models/GameUpgrades.h"
#include "engine/ui/Sprites.h"
#include "leagues/LeaderboardParams.h"

namespace Game {

/// One row of a league's list, with what its player card shows.
struct LeagueEntryData : Orvanta::LeaderboardEntryParams {
    using LeaderboardEntryParams::LeaderboardEntryParams;

    Engine::SpritePtr CountryFlag;
    float RankReward = 0.0f; ///< The coins that the rank is shown to win.
    int PlayerLevel = 0;
    int HatId = 0;
    int UniformId = 0;
    GameUpgrades Upgrades;
};

} // namespace Game
