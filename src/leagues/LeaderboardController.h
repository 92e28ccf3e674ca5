#pragma once

#include "leagues/CountryFlagsContainer.h"
#include "leagues/LeagueEntryData.h"
#include "leagues/OrvLeaderboardController.h"

namespace Game {

struct MatchStatistics;

/// The game's leagues: whether the player takes part, the points of each match, the prize shown beside each rank, the
/// rows of the lists and the flags that every view of a nationality draws.
class LeaderboardController : public Orvanta::OrvLeaderboardController {
public:
    CountryFlagsContainer CountryFlags;

    /// None, with an error in the log, when the scene has none.
    static Engine::Ref<LeaderboardController> Instance() {
        return Orvanta::RequireSceneInstance<LeaderboardController>();
    }
    static Engine::Ref<LeaderboardController> TryInstance() {
        return Orvanta::FindSceneInstance<LeaderboardController>();
    }

    /// The player's level has reached that of the leagues.
    bool LevelRequirementMet() const;

    /// The leagues are switched on and the player has reached their level; opponents then come from the ranking.
    bool LeaderboardEnabled() const;

    /// The player stands higher in the League board than at the end of the last match.
    bool IsPlayerRankIncreased() const;

    /// Listens to the ends of matches and, when videos multiply points, to the multiplied rewards.
    void Initialize() override;
    void Dispose() override;

    std::shared_ptr<Orvanta::LeaderboardEntryParams>
    GetLeaderboardEntryParam(const Orvanta::Leaderboard& board, const Orvanta::PlayerProfile& profile) const override;

    /// Coins, rounded to tens, that a 1-based rank is shown to win: the board's `RankPrize`.
    int GetReward(const Orvanta::Leaderboard& board, std::uint32_t rank) const override;

    /// The prize of a 1-based rank on a board whose `pool` of coins its first `rewardedPlayerCount` ranks share: what
    /// the board shows and what a server pays (docs/backend.md). The prizes of all rewarded ranks add up to the pool,
    /// give or take the rounding to tens.
    static int RankPrize(std::int32_t pool, std::int32_t rewardedPlayerCount, std::uint32_t rank);

    /// The player's own row shows what is equipped here and now, whatever the server last heard.
    static void UpdatePlayerData(LeagueEntryData& row);

    /// The player's index in the League board when the last match ended; 0 before that.
    int PreviousLeagueIndex() const { return _previousLeagueIndex; }

private:
    void OnMatchEnd(const MatchStatistics& statistics);
    void OnRewardMultiplied(float coins, int leagueScore, int multiplier);
    Ids LeagueIdsNow() const;

    int _previousLeagueIndex = 0;
};

} // namespace Game
