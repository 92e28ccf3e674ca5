#pragma once

#include "data/models/GameUpgrades.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvanta {

/// Something that a ranked player wears.
struct Item {
    static constexpr int HatType = 0;
    static constexpr int UniformType = 1;

    int Type = 0;
    int Id = 0;

    bool operator==(const Item&) const = default;
};

/// A player as the leaderboards show them.
struct PlayerProfile {
    std::int64_t PlayerId = 0;
    std::uint32_t Rank = 0; ///< From 1.
    std::uint32_t Score = 0;
    std::string PlayerName;
    std::string Region; ///< A country code.
    int PlayerLevel = 0;
    std::vector<Item> Items; ///< The hat, then the uniform.
    Game::GameUpgrades Upgrades;
};

} // namespace Orvanta
