#include "leagues/LeaderboardController.h"

#include "backend/OrvGm.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "data/player/OrvPlayerData.h"
#include "match/MatchController.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/panels/GameOverPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {

using namespace Orvanta;

namespace {

/// About the n-th harmonic number, from single-precision terms summed in `Sum`'s precision. n may be as large as a
/// count plus 23, past 2^31: 2n is a whole number in 64 bits, and 12n², which outgrows 64 bits, a double, which is
/// exact up to n = 27,000,000 and so gives what the whole number would for every count that a board really has.
template <class Sum>
Sum Harmonic(std::int64_t n) {
    const std::int64_t twice = 2 * n;
    const double twelveSquares = 12.0 * static_cast<double>(n) * static_cast<double>(n);
    return static_cast<Sum>(std::log(static_cast<float>(n))) + static_cast<Sum>(0.57721) +
           static_cast<Sum>(1.0f / static_cast<float>(twice)) -
           static_cast<Sum>(1.0f / static_cast<float>(twelveSquares));
}

/// To the nearest integer, an exact half to the even one.
double RoundEven(double value) {
    return std::nearbyint(value);
}

} // namespace

bool LeaderboardController::LevelRequirementMet() const {
    return PlayerData::Instance().Level() >= GameConfig::Instance().LeaderboardLevelRequirement;
}

bool LeaderboardController::LeaderboardEnabled() const {
    return GameConfig::Instance().LeaderboardEnabled && LevelRequirementMet();
}

bool LeaderboardController::IsPlayerRankIncreased() const {
    const Board league = GetLeaderboardByMode(LeaderboardModes::League);
    return league && league->GetPlayerIndexById(OrvGm::PlayerId()) < _previousLeagueIndex;
}

void LeaderboardController::Initialize() {
    OrvLeaderboardController::Initialize();
    MatchController::MatchEnded.Subscribe(this, &LeaderboardController::OnMatchEnd);
    if (GameConfig::Instance().MultiplyEarnedScore)
        GameOverPanel::RewardMultiplied.Subscribe(this, &LeaderboardController::OnRewardMultiplied);
}

void LeaderboardController::Dispose() {
    OrvLeaderboardController::Dispose();
    MatchController::MatchEnded.Unsubscribe(this, &LeaderboardController::OnMatchEnd);
    GameOverPanel::RewardMultiplied.Unsubscribe(this, &LeaderboardController::OnRewardMultiplied);
}

LeaderboardController::Ids LeaderboardController::LeagueIdsNow() const {
    return OrvPlayerData::LeagueIds().Items();
}

void LeaderboardController::OnMatchEnd(const MatchStatistics& statistics) {
    if (const Board league = GetLeaderboardByMode(LeaderboardModes::League))
        _previousLeagueIndex = league->GetPlayerIndexById(OrvGm::PlayerId());
    IncreaseScore(statistics.LeagueScore, LeagueIdsNow());
}

void LeaderboardController::OnRewardMultiplied(float /*coins*/, int leagueScore, int multiplier) {
    IncreaseScore(leagueScore * (multiplier - 1), LeagueIdsNow());
}

std::shared_ptr<LeaderboardEntryParams>
LeaderboardController::GetLeaderboardEntryParam(const Leaderboard& board, const PlayerProfile& profile) const {
    auto row = std::make_shared<LeagueEntryData>(profile);
    row->Upgrades = profile.Upgrades;
    for (const Item& item : profile.Items) {
        if (item.Type == Item::UniformType)
            row->UniformId = item.Id;
        else if (item.Type == Item::HatType)
            row->HatId = item.Id;
    }
    row->PlayerLevel = profile.PlayerLevel;
    row->RankReward = static_cast<float>(GetReward(board, profile.Rank));
    row->CountryFlag = CountryFlags.GetFlag(profile.Region);
    UpdatePlayerData(*row);
    return row;
}

void LeaderboardController::UpdatePlayerData(LeagueEntryData& row) {
    if (row.PlayerId != OrvGm::PlayerId())
        return;
    const PlayerData& player = PlayerData::Instance();
    row.PlayerName = player.PlayerName();
    row.UniformId = player.CurrentUniform();
    row.HatId = player.CurrentHat();
    row.PlayerLevel = player.Level();
    row.Upgrades = UpgradeController::GetPlayerUpgrades();
}

int LeaderboardController::GetReward(const Leaderboard& board, std::uint32_t rank) const {
    return RankPrize(board.Data.TotalReward.Soft, board.Data.RewardedPlayerCount, rank);
}

int LeaderboardController::RankPrize(std::int32_t pool, std::int32_t rewardedPlayerCount, std::uint32_t rank) {
    const std::int32_t count = rewardedPlayerCount;
    if (rank == 0 || rank > static_cast<std::uint32_t>(std::max(count, 0)))
        return 0;
    const auto coinsInPool = static_cast<float>(pool);
    // In 64 bits, as a rank may be near the largest int.
    const std::int64_t r = rank;

    // The steep part is summed in single precision and the flat one in double: otherwise a prize can be ten off.
    const float steep =
        1.0f / static_cast<float>(r + 1) / (Harmonic<float>(std::int64_t{count} + 1) - 1.0f) * coinsInPool * 0.5714286f;
    const double flat = static_cast<double>(1.0f / static_cast<float>(r + 23)) /
                        (Harmonic<double>(std::int64_t{count} + 23) - 3.7342915534973145) * coinsInPool *
                        0.4285714328289032;
    const double coins = RoundEven(static_cast<double>(steep) + flat);
    const float tens = static_cast<float>(coins) / 10.0f;
    // A pool near the ends of an int can round past them.
    constexpr int mostTens = std::numeric_limits<int>::max() / 10;
    return static_cast<int>(std::clamp(RoundEven(tens), -double{mostTens}, double{mostTens})) * 10;
}

} // namespace Game
