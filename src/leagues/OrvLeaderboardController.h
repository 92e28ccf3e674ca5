#pragma once

#include "framework/SingletonBehaviour.h"
#include "leagues/Leaderboard.h"
#include "leagues/LeaderboardParams.h"
#include "leagues/OrvGmLeaderboard.h"

#include <deque>

namespace Orvanta {

/// Keeps the player's boards, one for each mode: counts them down, has ended ones replaced, fetches their rankings and
/// adds league points. A game derives its own controller.
class OrvLeaderboardController : public SingletonBehaviour<OrvLeaderboardController> {
public:
    using Board = std::shared_ptr<Leaderboard>;
    using Ids = std::vector<int>;

    static constexpr const char* UpdateRankingsRoutineKey = "UpdateRankingListsRoutine";
    static constexpr const char* IncreaseScoreRoutineKey = "IncreaseScoreRoutine";

    static inline Engine::StaticEvent<> Initialized;                    ///< The first boards have been set.
    static inline Engine::StaticEvent<Leaderboard&> LeaderboardExpired; ///< Its countdown has run out.
    static inline Engine::StaticEvent<> LeaderboardsRefreshed;          ///< A refresh has brought boards.

    /// The game's own set-up and tear-down.
    virtual void Initialize() {}
    virtual void Dispose() {}

    bool IsInitialized() const { return _isInitialized; }
    void DoAfterInitialized(std::function<void()> action);

    /// Takes the first boards. Records that make no sense are skipped; if all are such, nothing changes.
    void SetLeaderboardCollection(const std::vector<LeaderboardDTO>& records);

    /// For an unknown id, an error and an empty board that waits for ever.
    Board GetLeaderboardById(int id) const;

    /// Null when the player has no such board.
    Board GetLeaderboardByMode(LeaderboardModes mode) const;

    /// -1 when the player has no such board.
    int GetLeaderboardIdByMode(LeaderboardModes mode) const;

    /// The board exists and is ready.
    bool ValidateLeaderboardByMode(LeaderboardModes mode) const;
    bool ValidateLeaderboardById(int id) const;

    /// Asks for the current boards in place of those stored in `LeagueIds`.
    void RefreshLeaderboards();

    /// Fetches the rankings that are not fresh.
    void UpdateRankingList(const Ids& ids);

    /// Adds points on the boards that have not ended. While an increase is on its way the next one waits its turn.
    void IncreaseScore(int delta, const Ids& ids);

    /// Adds the points, or with none updates the rankings, and calls back once no board is waiting.
    void GetRankingLists(std::function<void(const std::vector<LeaderboardParams>&)> callback, int scoreChange,
                         const Ids& ids);

    /// One for each id.
    std::vector<LeaderboardParams> GetLeaderboardPanelParams(const Ids& ids) const;

    virtual std::shared_ptr<LeaderboardEntryParams> GetLeaderboardEntryParam(const Leaderboard& board,
                                                                             const PlayerProfile& profile) const;

    /// The coins that a rank is shown to win.
    virtual int GetReward(const Leaderboard& /*board*/, std::uint32_t /*rank*/) const { return 0; }

    /// The index of the first row after a gap in the ranks; -1 when there is none.
    static int SeparationIndex(const LeaderboardRankingData& ranking);

    void OnUpdate() override;

private:
    using Boards = std::vector<Board>;

    struct Increase {
        int Delta;
        Boards Targets;     ///< Not ids, which may change while it waits.
        std::uint64_t Kept; ///< Its number in the saved game.
    };

    static Ids IdsOf(const Boards& boards);
    Boards BoardsOf(const Ids& ids) const;
    Board FindById(int id) const;

    /// Makes these the player's boards, and their ids `LeagueIds`.
    void ApplyBoards(const std::vector<LeaderboardData>& boards);
    void OnRefreshLeaderboards(const OrvGmLeaderboard::Answer<LeaderboardDTO>& records, const Ids& ids);
    void ExpireUnanswered(const Boards& boards);
    void OnLeaderboardInitiallyExpired(int id);
    void ScheduleRefreshRetry(int id);

    static void OnUpdateRankingList(const OrvGmLeaderboard::Answer<RankingDTO>& records, const Boards& asked);
    static void OnIncreaseScore(const OrvGmLeaderboard::Answer<IncreaseScoreRankingDTO>& records, const Boards& asked);
    void SendWaitingIncrease();
    void StopRequests();

    Boards _boards;
    std::deque<Increase> _waitingIncreases;
    bool _isInitialized = false;
};

} // namespace Orvanta
