#pragma once

#include "engine/core/DateTime.h"
#include "leagues/PlayerProfile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanta {

enum class LeaderboardModes : std::uint32_t { General, Regional, League };

/// "General", "Regional" or "League"; "Unknown" for a mode that none of them is.
constexpr std::string_view ModeName(LeaderboardModes mode) {
    switch (mode) {
    case LeaderboardModes::General: return "General";
    case LeaderboardModes::Regional: return "Regional";
    case LeaderboardModes::League: return "League";
    }
    return "Unknown";
}

/// A board's prize pool.
struct TotalReward {
    int Soft = 0; ///< Coins.
};

/// What a board is, apart from who is on it.
struct LeaderboardData {
    int Id = 0;
    Engine::DateTime ExpiresOn; ///< In UTC, on the server's clock.
    std::uint32_t Level = 0;    ///< Of a league; 1 is the lowest.
    std::uint32_t GameId = 0;
    LeaderboardModes Mode = LeaderboardModes::General;
    std::string Region; ///< The country of a regional board.
    Orvanta::TotalReward TotalReward;
    int RewardedPlayerCount = 0; ///< How many of the top ranks share the pool.
    int PromotionRank = 0;
    int RelegationRank = 0;
};

/// Who is on a board.
struct LeaderboardRankingData {
    int Id = 0;
    std::vector<PlayerProfile> Players; ///< Best rank first.
    int PreviousRank = 0;               ///< The player's, before the last increase; 0 until there was one.
};

} // namespace Orvanta
