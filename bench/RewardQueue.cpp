#include "Runs.h"

#include "backend/rewards/OrvRewardsController.h"
#include "data/PlayerData.h"
#include "data/player/OrvPlayerData.h"
#include "engine/storage/RegularFile.h"
#include "playtest/Driver.h"
#include "ui/navigation/Nav.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <stdexcept>

namespace Bench {

using namespace Orvanta;

namespace {

constexpr int LowestId = std::numeric_limits<int>::min();  ///< Ids and ranks at their longest in decimal.
constexpr int MostCoins = std::numeric_limits<int>::max(); ///< No two such rewards fit into one.
constexpr int League = 2;

/// A grant in its longest form, of a rank of its own.
RewardDTO Grant(int number) {
    const Engine::Json reward =
        Engine::Json::Object({{"mode", League}, {"rank", LowestId + number}, {"soft", MostCoins}});
    return {1, LowestId + number, reward.ToText()};
}

std::vector<RewardDTO> Grants(int first, int count) {
    std::vector<RewardDTO> grants;
    for (int number = first; number < first + count; ++number)
        grants.push_back(Grant(number));
    return grants;
}

template <class Action>
double Milliseconds(Action&& action) {
    const auto before = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
}

double PreferencesBytes(const std::string& folder) {
    PlayerStats::SaveDirtyStats();
    return static_cast<double>(std::filesystem::file_size(std::filesystem::path(folder) / "preferences.sqlite"));
}

/// Claims what waits, untimed.
void ClaimAll() {
    const std::vector<RewardDTO> waiting = OrvPlayerData::UnclaimedRewards().Items();
    for (const RewardDTO& record : waiting)
        OrvRewardsController::ClaimReward(record.GetId());
}

/// Times `ClaimCount` claims, each of the oldest reward while `waiting` wait; a new one arrives after each.
std::vector<double> TimeClaims(int waiting, int& next) {
    ClaimAll();
    OrvRewardsController::AddRewards(Grants(next, waiting));
    next += waiting;
    std::vector<double> claims;
    for (int claim = 0; claim < RewardClaims; ++claim) {
        const std::string id = OrvPlayerData::UnclaimedRewards()[0].GetId();
        claims.push_back(Milliseconds([&] { OrvRewardsController::ClaimReward(id); }));
        OrvRewardsController::AddRewards({Grant(next++)});
    }
    return claims;
}

/// Saves timed at each size.
constexpr int TimedSaves = 50;
constexpr size_t StateFileBytes = 1024;
constexpr size_t LongStateFileBytes = 256 * 1024;

std::vector<double> TimeFileSaves(const std::filesystem::path& file, size_t bytes) {
    const std::string content(bytes, 'x');
    std::vector<double> saves;
    for (int save = 0; save < TimedSaves; ++save)
        saves.push_back(Milliseconds([&] { Engine::RegularFile::Replace(file, content); }));
    std::filesystem::remove(file);
    return saves;
}

/// In the profile's own folder, on the disk where the game saves.
SaveCosts TimeSaves(const std::string& folder) {
    SaveCosts costs;
    const std::filesystem::path file = std::filesystem::path(folder) / "bench-state.json";
    costs.StateFile = TimeFileSaves(file, StateFileBytes);
    costs.LongStateFile = TimeFileSaves(file, LongStateFileBytes);
    for (int save = 0; save < TimedSaves; ++save) {
        Game::PlayerData::Instance().SetEnergy(1000 + save);
        costs.Preference.push_back(Milliseconds([] { PlayerStats::SaveDirtyStats(); }));
    }
    return costs;
}

} // namespace

MatchRecord FillRewardQueue(Playtest::Driver& driver, std::uint64_t seed, const std::string& folder) {
    Expect(driver, "until Play");
    MatchRecord record;
    record.Seed = seed;
    RewardCosts& costs = record.Rewards;
    costs.FreshBytes = PreferencesBytes(folder);

    // The memory of paid grants full of the longest runs, as a source that numbers its grants far apart leaves it: each
    // claim then joins the nearest two.
    std::vector<std::string> paid;
    for (int run = 0; run < static_cast<int>(OrvPlayerData::RememberedClaims); ++run)
        paid.push_back(fmt::format("1:{}..{}", -2'000'000'000 + 3 * run, -1'999'999'999 + 3 * run));
    OrvPlayerData::ClaimedRewards().AddRange(paid);

    // Popups are queued but never opened: no frame runs until the end.
    int next = 0;
    costs.MenuMegabytes = PeakResidentMegabytes();
    costs.ArrivalMilliseconds = Milliseconds([&] {
        OrvRewardsController::AddRewards(Grants(next, RewardArrivals));
        OrvRewardsController::NotifyRewards();
    });
    next += RewardArrivals;
    costs.ArrivalMegabytes = PeakResidentMegabytes();
    costs.Waiting = OrvPlayerData::UnclaimedRewards().Count();
    costs.FullBytes = PreferencesBytes(folder);

    costs.ClaimsAtBound = TimeClaims(OrvRewardsController::MostWaiting, next);
    costs.ClaimsAtOne = TimeClaims(1, next);

    // Of one rank, and none fits into another: each tries the first and the last of its kind.
    ClaimAll();
    std::vector<RewardDTO> sameRank;
    for (int number = 0; number < OrvRewardsController::MostWaiting; ++number)
        sameRank.push_back({1, LowestId + next++, Grant(0).Reward});
    OrvPlayerData::UnclaimedRewards().AddRange(sameRank);
    size_t apart = 0;
    costs.MergeMilliseconds = Milliseconds([&] { apart = OrvRewardsController::ExtractAndMergeRewards().size(); });
    costs.NotifyMilliseconds = Milliseconds([] { OrvRewardsController::NotifyRewards(); });
    if (apart != sameRank.size())
        throw std::runtime_error("rewards whose sums do not fit were merged");

    // What an older build may have stored: the first notification keeps the oldest that may wait.
    ClaimAll();
    OrvPlayerData::UnclaimedRewards().AddRange(Grants(next, OlderStore));
    costs.OlderStoreMilliseconds = Milliseconds([] { OrvRewardsController::NotifyRewards(); });
    costs.OlderStoreKept = OrvPlayerData::UnclaimedRewards().Count();
    Nav::Popup()->EmptyQueue();
    record.Saves = TimeSaves(folder);
    return record;
}

} // namespace Bench
