#pragma once

#include "leagues/LeaderboardData.h"

#include <memory>

namespace Orvanta {

/// One row as the views show it. A game derives its own.
struct LeaderboardEntryParams {
    LeaderboardEntryParams() = default;
    explicit LeaderboardEntryParams(const PlayerProfile& profile)
        : PlayerId(profile.PlayerId), PlayerName(profile.PlayerName), PlayerRank(profile.Rank),
          PlayerScore(static_cast<float>(profile.Score)) {}
    LeaderboardEntryParams(const LeaderboardEntryParams&) = default;
    LeaderboardEntryParams& operator=(const LeaderboardEntryParams&) = default;
    virtual ~LeaderboardEntryParams() = default;

    std::int64_t PlayerId = 0;
    std::string PlayerName;
    std::uint32_t PlayerRank = 0;
    float PlayerScore = 0.0f;
};

/// One board as the views show it. Unless it is `Ready`, only `Mode` is filled in.
struct LeaderboardParams {
    std::uint32_t LeagueLevel = 0;
    bool Ready = false;
    LeaderboardModes Mode = LeaderboardModes::General;
    Engine::DateTime ExpireDateTime; ///< In UTC, on the server's clock.
    std::vector<std::shared_ptr<LeaderboardEntryParams>> LeaderboardEntryData;
    int PlayerIndex = 0; ///< -1 when the player has no row.
    int PlayerPreviousRank = 0;
    int PromotionRank = 0;
    int RelegationRank = 0;
};

} // namespace Orvanta
