/*
 * Keeps one shared board for each mode and takes it from season to season. `OnUpdate` expires a
 * board whose time is up and asks for a refresh; the reply either updates the board in place or
 * leaves it expired, and then a timer for its id tries again. Boards stay in `_boards` once added,
 * so pointers held by requests and panels survive a change of id. `LeagueIds` in the player data
 * holds the current ids, and a refresh asks with those.
 */
#include "leagues/OrvLeaderboardController.h"

#include "backend/OrvGm.h"
#include "data/GameConfig.h"
#include "data/player/OrvPlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "leagues/LeaderboardMappers.h"

// Which boards there are, and their seasons. Rankings and scores are in OrvLeaderboardController.Rankings.cpp.
namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Logger{"OrvLeaderboardController", DebugLevels::Debug};

/// Between the refreshes of a player who has no boards at all.
constexpr float FirstBoardsRetrySeconds = 30.0f;

/// The records that make sense, at most one for each mode.
std::vector<LeaderboardData> MapBoards(const std::vector<LeaderboardDTO>& records) {
    const auto mapper = OrvTypeMapper::GetMapper<LeaderboardDTO, LeaderboardData>();
    std::vector<LeaderboardData> boards;
    for (const LeaderboardDTO& record : records) {
        // Caught inside the loop, so a bad record costs only itself.
        try {
            const LeaderboardData board = mapper->Map(record);
            // The first usable record of a mode wins. A second would overwrite its data in
            // `ApplyBoards` and leave two ids in `LeagueIds` for one board.
            if (std::ranges::find(boards, board.Mode, &LeaderboardData::Mode) == boards.end())
                boards.push_back(board);
        } catch (const MappingError& error) {
            Engine::Log::Notice(fmt::format("The server's board with id {} is left out: {}", record.Id, error.what()));
        }
    }
    return boards;
}

} // namespace

// The action runs within this call if the boards are already set, and otherwise once, when
// `Initialized` is raised. Callers must be ready for both.
void OrvLeaderboardController::DoAfterInitialized(std::function<void()> action) {
    if (_isInitialized)
        action();
    else
        Initialized.SubscribeOnce(nullptr, std::move(action));
}

void OrvLeaderboardController::SetLeaderboardCollection(const std::vector<LeaderboardDTO>& records) {
    const std::vector<LeaderboardData> boards = MapBoards(records);
    // An empty list is still accepted, as a player without boards, and counts as initialized.
    if (boards.empty() && !records.empty())
        return;
    ApplyBoards(boards);
    // Reads `_boards` when it runs, so it asks with the ids of that moment.
    CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this] { UpdateRankingList(IdsOf(_boards)); }));
    // Set before the event, so that a listener calling `DoAfterInitialized` has its action run at
    // once.
    _isInitialized = true;
    Initialized.Raise();
}

// A known mode keeps its board object and only takes new data. A board whose mode is not among the
// records stays in `_boards`, but its id is no longer in `LeagueIds`.
void OrvLeaderboardController::ApplyBoards(const std::vector<LeaderboardData>& boards) {
    ObservableList<int>& leagueIds = OrvPlayerData::LeagueIds();
    leagueIds.Clear();
    for (const LeaderboardData& data : boards) {
        Board board = GetLeaderboardByMode(data.Mode);
        if (!board) {
            board = _boards.emplace_back(std::make_shared<Leaderboard>());
            // Subscribed before the first update, so that an event raised during it is not missed.
            board->InitiallyExpired.Subscribe(this, &OrvLeaderboardController::OnLeaderboardInitiallyExpired);
        }
        board->UpdateLeaderboard(data);
        leagueIds.Add(data.Id);
    }
}

// The quiet lookup, for callers that expect an id to be gone, such as the retry below.
OrvLeaderboardController::Board OrvLeaderboardController::FindById(int id) const {
    const auto board = std::ranges::find(_boards, id, &Leaderboard::LeaderboardId);
    return board != _boards.end() ? *board : nullptr;
}

OrvLeaderboardController::Board OrvLeaderboardController::GetLeaderboardById(int id) const {
    if (Board board = FindById(id))
        return board;
    Logger.Error(fmt::format("Leaderboard {} does not exits!!", id));
    // Never joins `_boards`, so no refresh reaches it, and each call for an unknown id makes
    // another. It spares callers a null check, and its state keeps `UpdateRankingList` from asking
    // for it.
    auto detached = std::make_shared<Leaderboard>();
    detached->RankingData.emplace();
    detached->SetState(LeaderboardState::WaitingIdRefresh);
    return detached;
}

OrvLeaderboardController::Board OrvLeaderboardController::GetLeaderboardByMode(LeaderboardModes mode) const {
    const auto board = std::ranges::find(_boards, mode, [](const Board& candidate) { return candidate->Data.Mode; });
    return board != _boards.end() ? *board : nullptr;
}

int OrvLeaderboardController::GetLeaderboardIdByMode(LeaderboardModes mode) const {
    const Board board = GetLeaderboardByMode(mode);
    return board ? board->LeaderboardId() : -1;
}

bool OrvLeaderboardController::ValidateLeaderboardByMode(LeaderboardModes mode) const {
    const Board board = GetLeaderboardByMode(mode);
    return board && board->Ready();
}

// An unknown id also logs an error here, unlike a missing mode above.
bool OrvLeaderboardController::ValidateLeaderboardById(int id) const {
    return GetLeaderboardById(id)->Ready();
}

OrvLeaderboardController::Ids OrvLeaderboardController::IdsOf(const Boards& boards) {
    Ids ids;
    std::ranges::transform(boards, std::back_inserter(ids), &Leaderboard::LeaderboardId);
    return ids;
}

// Keeps the order and any duplicates of `ids`, and holds no nulls, so callers can dereference
// every entry.
OrvLeaderboardController::Boards OrvLeaderboardController::BoardsOf(const Ids& ids) const {
    Boards boards;
    std::ranges::transform(ids, std::back_inserter(boards), [this](int id) { return GetLeaderboardById(id); });
    return boards;
}

void OrvLeaderboardController::OnUpdate() {
    // By index: a listener may add a board.
    for (size_t i = 0; i < _boards.size(); ++i) {
        // A copy, not a reference: adding a board can reallocate `_boards`.
        const Board board = _boards[i];
        board->RemainingSeconds -= Time::UnscaledDeltaTime();
        // The time runs on while a request is pending, but the expiry waits. Once the board
        // settles, a later update finds it at zero or below and expires it.
        if (board->RemainingSeconds > 0 || board->HasEnded() || board->State() == LeaderboardState::Pending)
            continue;
        Logger.Info(fmt::format("Leaderboard {} is expired.", board->LeaderboardId()));
        // Must come before the refresh, which moves only Expired boards to WaitingIdRefresh.
        board->SetState(LeaderboardState::Expired);
        LeaderboardExpired.Raise(*board);
        RefreshLeaderboards();
    }
}

void OrvLeaderboardController::RefreshLeaderboards() {
    const Ids ids = OrvPlayerData::LeagueIds().Items();
    // The ids are part of the key, so the same refresh is not sent twice at once, while one for
    // other ids may run beside it. Ids 7 and 9 add "7_9_" to the name.
    std::string key = "OrvLeaderboardController_RefreshLeaderboards_";
    if (_isInitialized) {
        for (const int id : ids) {
            if (const Board board = GetLeaderboardById(id); board->State() == LeaderboardState::Expired)
                board->SetState(LeaderboardState::WaitingIdRefresh);
            key += fmt::format("{}_", id);
        }
    }
    if (CoroutineController::IsCoroutineRunning(key))
        return;
    const auto onRefresh = [this, ids](const auto& records) { OnRefreshLeaderboards(records, ids); };
    CoroutineController::StartCoroutine(OrvGm::Leaderboard().RefreshLeaderboardData(WhileAlive(this, onRefresh), ids),
                                        key);
}

void OrvLeaderboardController::OnRefreshLeaderboards(const OrvGmLeaderboard::Answer<LeaderboardDTO>& records,
                                                     const Ids& ids) {
    const std::vector<LeaderboardData> boards = records ? MapBoards(*records) : std::vector<LeaderboardData>();
    if (!records || boards.empty()) {
        ExpireUnanswered(BoardsOf(ids));
        // Without ids there is no board whose own retry could ask again, so a plain timer does it.
        if (ids.empty())
            CoroutineController::DoAfterGivenTime(FirstBoardsRetrySeconds,
                                                  WhileAlive(this, [this] { RefreshLeaderboards(); }));
        return;
    }

    // The first boards take the path that also raises `Initialized` and schedules their rankings.
    if (_boards.empty())
        SetLeaderboardCollection(*records);
    else
        ApplyBoards(boards);
    // A board still waiting here got nothing from the reply. The loop runs over a copy, since a
    // listener may add to `_boards`.
    ExpireUnanswered(Boards(_boards));
    LeaderboardsRefreshed.Raise();
    // Requests still under way were made for the boards as they were before this reply.
    StopRequests();
}

void OrvLeaderboardController::ExpireUnanswered(const Boards& boards) {
    for (const Board& board : boards) {
        if (board->State() == LeaderboardState::WaitingIdRefresh) {
            board->SetState(LeaderboardState::Expired);
            OnLeaderboardInitiallyExpired(board->LeaderboardId());
        }
    }
}

void OrvLeaderboardController::OnLeaderboardInitiallyExpired(int id) {
    // Both the board's own event and `ExpireUnanswered` lead here, and a retry already waiting for
    // this id is left to run.
    if (!CoroutineController::IsCoroutineRunning(Leaderboard::RefreshExpiredKey(id)))
        ScheduleRefreshRetry(id);
}

// Repeats itself: after the delay it refreshes, waits for the board to settle, and schedules
// another round if it is Expired again. The refresh comes first because it takes the board out of
// Expired, so that the wait is for the new outcome.
void OrvLeaderboardController::ScheduleRefreshRetry(int id) {
    const auto retry = [this, id] {
        RefreshLeaderboards();
        GetLeaderboardById(id)->DoAfterUpdateTry(WhileAlive(this, [this, id](LeaderboardState state) {
            // A board that has a new id by now has its own retry, if it needs one.
            if (state == LeaderboardState::Expired && FindById(id))
                ScheduleRefreshRetry(id);
        }));
    };
    // Overrides, because the key may still be held by the retry that led here.
    CoroutineController::DoAfterGivenTime(Game::GameConfig::Instance().RefreshExpiredLeaderboardInternal,
                                          WhileAlive(this, retry), Leaderboard::RefreshExpiredKey(id), true);
}

} // namespace Orvanta
