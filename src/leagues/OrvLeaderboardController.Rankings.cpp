/*
 * Turns lists of board ids into ranking requests and score posts, and writes the replies back into
 * the shared `Leaderboard` objects. Both kinds of request mark their boards Pending, map the whole
 * reply, and then give each asked board either its new ranking or a state in which it can be asked
 * about again. Rankings and scores run under separate routine keys, so one of each may be on its
 * way at once. A further score increase queues, while a second ranking request is turned away.
 * Panel callers wait for the boards to settle, not for a particular request.
 */
#include "leagues/OrvLeaderboardController.h"

#include "backend/OrvGm.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "framework/OrvTypeMapper.h"

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Logger{"OrvLeaderboardController", DebugLevels::Debug};

// UpdatedWithNoChange is what `OnIncreaseScore` leaves on a board whose ranking did not come back,
// so it counts as stale. Pending boards are passed over because a request for them is already
// under way.
bool NeedsRanking(const Leaderboard& board) {
    const LeaderboardState state = board.State();
    return state == LeaderboardState::NotInitialized || state == LeaderboardState::NotUpdated ||
           state == LeaderboardState::UpdatedWithNoChange;
}

/// For each board its ranking in the answer, if it has one. All are mapped before any board is touched.
template <class Record>
std::vector<std::optional<LeaderboardRankingData>>
MapRankings(const OrvGmLeaderboard::Answer<Record>& records,
            const std::vector<OrvLeaderboardController::Board>& boards) {
    // Same length and order as `boards`, so that callers can pair the two by index. Without an
    // answer each entry stays empty.
    std::vector<std::optional<LeaderboardRankingData>> rankings(boards.size());
    for (size_t i = 0; records && i < boards.size(); ++i) {
        const auto record = std::ranges::find(*records, boards[i]->LeaderboardId(), &Record::LeaderboardId);
        if (record != records->end())
            rankings[i] = OrvTypeMapper::GetMapper<Record, LeaderboardRankingData>()->Map(*record);
    }
    return rankings;
}

} // namespace

void OrvLeaderboardController::UpdateRankingList(const Ids& ids) {
    // A refused board becomes NotUpdated rather than Pending, since no reply would come to settle
    // it. `NeedsRanking` then picks it up at the next call.
    const bool isRefused = CoroutineController::IsCoroutineRunning(UpdateRankingsRoutineKey);
    Boards asked;
    for (const Board& board : BoardsOf(ids)) {
        if (NeedsRanking(*board)) {
            board->SetState(isRefused ? LeaderboardState::NotUpdated : LeaderboardState::Pending);
            asked.push_back(board);
        }
    }
    if (asked.empty() || isRefused)
        return;
    // Holds the boards themselves, so the reply settles the very ones that were set Pending. One
    // that has taken a new id meanwhile finds no record under it and falls back to NotUpdated.
    const auto onDataLoad = [asked](const auto& records) { OnUpdateRankingList(records, asked); };
    CoroutineController::StartCoroutine(OrvGm::Leaderboard().GetRankingList(onDataLoad, IdsOf(asked)),
                                        UpdateRankingsRoutineKey);
}

void OrvLeaderboardController::OnUpdateRankingList(const OrvGmLeaderboard::Answer<RankingDTO>& records,
                                                   const Boards& asked) {
    auto rankings = MapRankings(records, asked);
    for (size_t i = 0; i < asked.size(); ++i) {
        if (auto& ranking = rankings[i]) {
            // Carried over before the ranking is moved into the board, so that merely fetching the
            // list again keeps the previous rank.
            ranking->PreviousRank = asked[i]->PlayerPreviousRank();
            asked[i]->UpdateRanking(std::move(*ranking));
        } else {
            asked[i]->SetState(LeaderboardState::NotUpdated);
        }
    }
}

void OrvLeaderboardController::IncreaseScore(int delta, const Ids& ids) {
    if (delta == 0)
        return;
    // Kept from now on, so that a game closed while this waits for its turn or its answer still sends it later.
    _waitingIncreases.push_back({delta, BoardsOf(ids), OrvGm::Leaderboard().KeepIncrease(delta, ids)});
    // Does nothing while another increase is on its way; the end of that routine calls it again.
    SendWaitingIncrease();
}

// Starting a routine makes its key busy, which ends the loop, so increases go out one at a time.
// With 5 and then 3 points waiting, the 5 is posted first and the 3 follows when that routine
// ends. An increase whose boards have all ended is dropped, and the loop goes on to the next.
void OrvLeaderboardController::SendWaitingIncrease() {
    while (!_waitingIncreases.empty() && !CoroutineController::IsCoroutineRunning(IncreaseScoreRoutineKey)) {
        const Increase increase = std::move(_waitingIncreases.front());
        _waitingIncreases.pop_front();

        Boards asked;
        // Checked at sending rather than at queueing, because a board can end while the increase
        // waits.
        std::ranges::remove_copy_if(increase.Targets, std::back_inserter(asked), &Leaderboard::HasEnded);
        if (asked.empty()) {
            OrvGm::Leaderboard().DropIncrease(increase.Kept);
            continue;
        }

        const auto onRankChange = [increase, asked](const auto& records) {
            // Points are added locally only on an answer, and before `OnIncreaseScore`, so that a
            // ranking in the reply has the last word.
            if (records) {
                for (const Board& board : increase.Targets)
                    board->IncreaseScoreLocal(increase.Delta, OrvGm::PlayerId());
            }
            OnIncreaseScore(records, asked);
        };
        // It overrides, because a routine that has just ended still holds its key while it reports that.
        CoroutineController::StartCoroutine(
            OrvGm::Leaderboard().IncreaseScore(onRankChange, increase.Kept, IdsOf(asked)), IncreaseScoreRoutineKey,
            true, WhileAlive(this, [this](bool) { SendWaitingIncrease(); }));
        // `OnUpdate` passes over Pending boards, so the countdown does not expire one while its
        // points are on their way.
        for (const Board& board : asked)
            board->SetState(LeaderboardState::Pending);
    }
}

void OrvLeaderboardController::OnIncreaseScore(const OrvGmLeaderboard::Answer<IncreaseScoreRankingDTO>& records,
                                               const Boards& asked) {
    auto rankings = MapRankings(records, asked);
    for (size_t i = 0; i < asked.size(); ++i) {
        Leaderboard& board = *asked[i];
        if (auto& ranking = rankings[i]) {
            board.UpdateRanking(std::move(*ranking));
            Logger.Debug(fmt::format("Player new rank for {}: {}", ModeName(board.Data.Mode),
                                     board.GetPlayerIndexById(OrvGm::PlayerId()) + 1));
        } else {
            // The next `UpdateRankingList` fetches the ranking that is missing here.
            board.SetState(LeaderboardState::UpdatedWithNoChange);
            if (!records || records->empty())
                board.RefreshStateInfo();
        }
    }
}

// Stopping a routine drops its callback, so its boards would stay Pending: `NeedsRanking` would
// skip them and `OnUpdate` would not expire them. They are therefore put back to NotUpdated.
void OrvLeaderboardController::StopRequests() {
    for (const char* key : {UpdateRankingsRoutineKey, IncreaseScoreRoutineKey}) {
        if (CoroutineController::IsCoroutineRunning(key))
            CoroutineController::StopCoroutine(key);
    }
    // Collected before any state changes, so that a board which a listener's new request makes
    // Pending during the last loop is not added to the list.
    Boards abandoned;
    std::ranges::copy_if(_boards, std::back_inserter(abandoned),
                         [](const Board& board) { return board->State() == LeaderboardState::Pending; });
    for (const Board& board : abandoned)
        board->SetState(LeaderboardState::NotUpdated);
}

void OrvLeaderboardController::GetRankingLists(std::function<void(const std::vector<LeaderboardParams>&)> callback,
                                               int scoreChange, const Ids& ids) {
    if (scoreChange != 0)
        IncreaseScore(scoreChange, ids);
    else
        UpdateRankingList(ids);

    // By board rather than by id, since the wait may end with a new season.
    const Boards boards = BoardsOf(ids);
    // Weak, so that a callback stored with a board does not keep that board alive.
    const std::vector<std::weak_ptr<Leaderboard>> awaited(boards.begin(), boards.end());
    // Shared, because each board gets its own copy of the callback and all copies must count down
    // the same number. With three boards it goes 3, 2, 1, 0, and the third to settle calls back.
    // With no ids nothing is subscribed and there is no call.
    const auto remaining = std::make_shared<size_t>(boards.size());
    const auto onBoardSettled = [this, callback, awaited, remaining](LeaderboardState) {
        if (--*remaining > 0)
            return;
        const Boards settled(awaited.begin(), awaited.end());
        callback(GetLeaderboardPanelParams(IdsOf(settled)));
    };
    for (const Board& board : boards)
        board->DoAfterUpdateTry(WhileAlive(this, onBoardSettled));
}

std::vector<LeaderboardParams> OrvLeaderboardController::GetLeaderboardPanelParams(const Ids& ids) const {
    std::vector<LeaderboardParams> all;
    for (const Board& board : BoardsOf(ids)) {
        LeaderboardParams& params = all.emplace_back();
        params.Mode = board->Data.Mode;
        const auto& ranking = board->RankingData;
        // Such a board keeps its entry with just the mode filled in, so the result still lines up
        // with `ids`.
        if (!board->Ready() || !ranking)
            continue;
        const std::vector<PlayerProfile>& players = ranking->Players;
        params.Ready = true;
        params.LeagueLevel = board->Data.Level;
        params.ExpireDateTime = board->Data.ExpiresOn;
        params.PlayerIndex = board->GetPlayerIndexById(OrvGm::PlayerId());
        params.PlayerPreviousRank = board->PlayerPreviousRank();
        params.PromotionRank = board->Data.PromotionRank;
        params.RelegationRank = board->Data.RelegationRank;
        for (const PlayerProfile& profile : players)
            params.LeaderboardEntryData.push_back(GetLeaderboardEntryParam(*board, profile));
    }
    return all;
}

// The base entry needs only the profile; the board is there for overrides in a derived controller.
std::shared_ptr<LeaderboardEntryParams>
OrvLeaderboardController::GetLeaderboardEntryParam(const Leaderboard& /*board*/, const PlayerProfile& profile) const {
    return std::make_shared<LeaderboardEntryParams>(profile);
}

// Equal ranks and ranks one apart are no gap. For ranks 1, 2, 2, 3, 57 the pair 3 and 57 is found
// at index 3, and the result is 4, the row of rank 57.
int OrvLeaderboardController::SeparationIndex(const LeaderboardRankingData& ranking) {
    const auto beforeGap =
        std::ranges::adjacent_find(ranking.Players, [](const PlayerProfile& row, const PlayerProfile& next) {
            return next.Rank != row.Rank && next.Rank != row.Rank + 1;
        });
    return beforeGap != ranking.Players.end() ? static_cast<int>(beforeGap - ranking.Players.begin()) + 1 : -1;
}

} // namespace Orvanta
