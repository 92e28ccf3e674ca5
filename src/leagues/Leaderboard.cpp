/*
 * Tracks one board through its states as data and rankings arrive. `UpdateLeaderboard` replaces
 * the board's data and decides whether it has ended, while `UpdateRanking` stores the rows, marks
 * them fresh and starts the timer that makes them stale. State changes go through `SetState`,
 * which tells the listeners and then releases the callbacks queued by `DoAfterUpdateTry`.
 */
#include "leagues/Leaderboard.h"

#include "backend/OrvGm.h"
#include "data/GameConfig.h"
#include "engine/core/Log.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"

#include <limits>

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Logger{"Leaderboard", DebugLevels::Debug};

} // namespace

std::string Leaderboard::RefreshExpiredKey(int id) {
    return fmt::format("RefreshExpiredLeaderboardRoutine{}", id);
}

std::string Leaderboard::ExpireLeaderboardRankingDataKey() const {
    return fmt::format("ExpireLeaderboardRankingData_{}", static_cast<int>(Data.Mode));
}

void Leaderboard::SetState(LeaderboardState state) {
    _state = state;
    StateChanged.Raise(Data.Id, state);
    if (_state == LeaderboardState::Pending)
        return;
    // The list is emptied before the callbacks run, so one that queues itself again lands in a new
    // list and does not disturb this loop.
    for (const auto& action : std::exchange(_waiting, {}))
        Log::Catching([&] { action(state); });
}

void Leaderboard::DoAfterUpdateTry(std::function<void(LeaderboardState)> action) {
    if (_state == LeaderboardState::Pending || _state == LeaderboardState::WaitingIdRefresh)
        _waiting.push_back(std::move(action));
    else
        action(_state);
}

bool Leaderboard::Ready() const {
    return IsFresh() && RankingData;
}

int Leaderboard::GetPlayerIndexById(std::int64_t playerId) const {
    if (!RankingData) {
        Logger.Debug("Ranking data doesn't initialized");
        return -1;
    }
    const std::vector<PlayerProfile>& rows = RankingData->Players;
    const auto row = std::ranges::find(rows, playerId, &PlayerProfile::PlayerId);
    return row != rows.end() ? static_cast<int>(row - rows.begin()) : -1;
}

void Leaderboard::UpdateLeaderboard(const LeaderboardData& data) {
    // This must come before `Data` is replaced, because the key is built from the old id.
    if (const std::string retry = RefreshExpiredKey(Data.Id); CoroutineController::IsCoroutineRunning(retry))
        CoroutineController::StopCoroutine(retry);
    Data = data;
    RemainingSeconds = (Data.ExpiresOn - OrvGm::ServerTimeNow()).TotalSeconds();
    if (RemainingSeconds < 0) {
        SetState(LeaderboardState::Expired);
        InitiallyExpired.Raise(Data.Id);
    } else if (HasEnded()) {
        SetState(LeaderboardState::NotInitialized);
    }
}

void Leaderboard::UpdateRanking(LeaderboardRankingData ranking) {
    // Stored before the state changes, so that listeners already see the new rows.
    RankingData = std::move(ranking);
    SetState(LeaderboardState::Updated);
    RefreshStateInfo();
}

void Leaderboard::IncreaseScoreLocal(int delta, std::int64_t playerId) {
    const int index = GetPlayerIndexById(playerId);
    if (index < 0 || !RankingData) {
        Logger.Error(fmt::format("Can not find player ({}) in leaderboard with id {}.", playerId, Data.Id));
        return;
    }
    std::uint32_t& score = RankingData->Players[static_cast<size_t>(index)].Score;
    // The sum is made in 64 bits and clamped, so it cannot wrap: a score of 5 with a delta of -8
    // gives 0.
    score = static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(std::int64_t{score} + delta, 0, std::numeric_limits<std::uint32_t>::max()));
    LeaderboardSort::Sort(RankingData->Players);
}

void Leaderboard::RefreshStateInfo() {
    const std::string key = ExpireLeaderboardRankingDataKey();
    if (CoroutineController::IsCoroutineRunning(key))
        return;
    const auto turnStale = [this] {
        // By the time the timer fires, the board may be pending or ended, and that state must not
        // be overwritten.
        if (IsFresh())
            SetState(LeaderboardState::NotUpdated);
    };
    CoroutineController::DoAfterGivenTime(Game::GameConfig::Instance().LeaderboardDataExpireDuration,
                                          WhileAlive(this, turnStale), key);
}

void LeaderboardSort::Sort(std::vector<PlayerProfile>& rows) {
    // Ranks 4, 5, 6 with scores 10, 30, 20 become scores 30, 20, 10, still ranked 4, 5, 6.
    std::vector<std::uint32_t> ranks;
    std::ranges::transform(rows, std::back_inserter(ranks), &PlayerProfile::Rank);
    std::ranges::stable_sort(rows, std::greater(), &PlayerProfile::Score);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].Rank = ranks[i];
}

} // namespace Orvanta
