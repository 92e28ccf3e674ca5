#pragma once

#include "data/models/CustomizationsSet.h"
#include "data/models/GameUpgrades.h"

#include <cstdint>
#include <string>

namespace Game {

/// One team of a match.
struct TeamData {
    std::string Name;
    int Level = 0;
    int Rank = 0;              ///< In the league, from 1; 0 when not known.
    std::int64_t PlayerId = 0; ///< The backend's id of a league opponent.
    std::string Nationality;   ///< A country code, or "NaN".
    GameUpgrades TeamUpgrades;
    Engine::Template PlayerBodyPrefab; ///< Has a `PlayerBodyBehaviour`.
    Engine::Ref<UniformItemData> UniformData;
    Engine::Ref<HatItemData> HatData;
    CustomizationsSet EquippedSet;
    bool IsLeaderboardPlayer = false; ///< A real player from the league's ranking.

    bool operator==(const TeamData&) const = default;
};

} // namespace Game
