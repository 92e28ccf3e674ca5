#pragma once

#include "engine/core/Event.h"
#include "leagues/LeaderboardData.h"

#include <functional>
#include <optional>

namespace Orvanta {

enum class LeaderboardState {
    NotInitialized,      ///< No ranking has been fetched for this board.
    NotUpdated,          ///< The ranking is missing or stale.
    Updated,             ///< The ranking is fresh from the server.
    UpdatedWithNoChange, ///< An increase was settled without a new ranking.
    Pending,             ///< A request is on its way.
    Expired,             ///< The board has ended.
    WaitingIdRefresh,    ///< It has ended, and its successor has been asked for.
};

/// One board that the player is on. The object stays from season to season while its data is replaced.
class Leaderboard : public Engine::Object {
public:
    Engine::Event<int, LeaderboardState> StateChanged; ///< With the board's id, at every `SetState`.
    Engine::Event<int> InitiallyExpired;               ///< New data was already past its end.

    LeaderboardData Data;
    std::optional<LeaderboardRankingData> RankingData; ///< None until the first arrives; outlasts a change of `Data`.
    double RemainingSeconds = 0;

    /// The key of the routine that retries the refresh of an ended board.
    static std::string RefreshExpiredKey(int id);

    LeaderboardState State() const { return _state; }
    void SetState(LeaderboardState state);

    /// There is a ranking fit to show.
    bool Ready() const;
    bool HasEnded() const {
        return _state == LeaderboardState::Expired || _state == LeaderboardState::WaitingIdRefresh;
    }
    int LeaderboardId() const { return Data.Id; }
    int PlayerPreviousRank() const { return RankingData ? RankingData->PreviousRank : 0; }
    std::string ExpireLeaderboardRankingDataKey() const;

    /// The index of that player's row; -1 when there is none.
    int GetPlayerIndexById(std::int64_t playerId) const;

    void UpdateLeaderboard(const LeaderboardData& data);
    void UpdateRanking(LeaderboardRankingData ranking);

    /// Adds points to that player's row and sorts the rows again.
    void IncreaseScoreLocal(int delta, std::int64_t playerId);

    /// Starts the timer after which the ranking is stale, unless it is running.
    void RefreshStateInfo();

    /// Calls back once, as soon as the board is not waiting for the backend.
    void DoAfterUpdateTry(std::function<void(LeaderboardState)> action);

private:
    bool IsFresh() const {
        return _state == LeaderboardState::Updated || _state == LeaderboardState::UpdatedWithNoChange;
    }

    LeaderboardState _state = LeaderboardState::NotInitialized;
    std::vector<std::function<void(LeaderboardState)>> _waiting;
};

namespace LeaderboardSort {

/// Highest score first, equal scores in their old order. The rank numbers stay with the positions.
void Sort(std::vector<PlayerProfile>& rows);

} // namespace LeaderboardSort
} // namespace Orvanta
