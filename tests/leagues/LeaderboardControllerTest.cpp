/*
 * Runs the leaderboard controller against a scripted server and simulated time, from the handshake
 * to refreshes, rankings and score increases. The replies for a path are set before the calls that
 * use them; Start brings in the boards, RunSeconds lets replies, retries and expiries happen, and
 * the tests then read board states, the requests sent and the stored preferences. Two rules recur:
 * an unreadable record costs only itself, and an increase made online is kept and posted again
 * until an answer settles it.
 */
#include "leagues/OrvLeaderboardController.h"
#include "leagues/UnsentIncreases.h"

#include "backend/OrvGm.h"
#include "backend/OrvGmHelper.h"
#include "data/PlayerData.h"
#include "data/stats/PlayerStats.h"
#include "engine/storage/Preferences.h"
#include "support/ArrayText.h"
#include "support/BackendTest.h"
#include "support/BoardRecord.h"
#include "support/Held.h"
#include "support/LoggedLines.h"

#include <set>

using namespace Engine;
using namespace Orvanta;
using testing::ElementsAre;
using enum LeaderboardState;

namespace {

constexpr const char* RefreshPath = "/leaderboard/refreshLeaderboardData";
constexpr const char* RankingPath = "/leaderboard/getRankingList";
constexpr const char* IncreasePath = "/leaderboard/increaseScore";
constexpr int GeneralId = 5;
constexpr int LeagueId = 9;

class LeaderboardControllerTest : public BackendTest {
protected:
    // The player's data travels as JSON text inside the JSON row, so a test can break it while the
    // row itself stays readable.
    static Json Row(std::int64_t playerId, int rank, int score, const char* data = R"({"playerName":"A"})") {
        return Json::Object({{"playerId", playerId}, {"rank", rank}, {"score", score}, {"playerData", data}});
    }

    /// Two rivals with 10 and 5 points, and the player last.
    static Json Ranking(int id, int ownScore = 4) {
        return Json::Object({{"leaderboardId", id},
                             {"players", Json::Array({Row(1, 1, 10), Row(2, 2, 5), Row(PlayerId, 3, ownScore)})}});
    }

    static Reply List(const std::vector<Json>& records) { return Reply::Ok(Json::Array(records).ToText()); }
    static std::pair<std::string, Json> Boards(const std::vector<Json>& records) {
        return {"leaderboards", Json::Array(records).ToText()};
    }

    // The ranking reply is scripted first because rankings are asked for as soon as the start
    // brings the boards; the 0.2 seconds let that answer in.
    void StartWithBoards(int leagueEndsInSeconds = 3600) {
        _server.On(RankingPath, List({Ranking(GeneralId), Ranking(LeagueId)}));
        Start({Boards({BoardRecord(GeneralId, 0), BoardRecord(LeagueId, 2, leagueEndsInSeconds)})});
        RunSeconds(0.2);
    }

    // Looked up afresh at each call, so League() follows a board to its successor. All three
    // dereference without a check: the controller must exist, and for the last two a board of
    // their mode.
    static OrvLeaderboardController& Controller() { return *OrvLeaderboardController::Instance(); }
    static Leaderboard& General() { return *Controller().GetLeaderboardByMode(LeaderboardModes::General); }
    static Leaderboard& League() { return *Controller().GetLeaderboardByMode(LeaderboardModes::League); }

    // One value for each post in the order sent, so a resend shows up as a repeated value.
    std::vector<std::string> FieldSent(const char* name) const {
        std::vector<std::string> values;
        for (const ScriptedServer::Request& request : _server.Requests(IncreasePath))
            values.push_back(request.Field(name));
        return values;
    }
    std::vector<std::string> DeltasSent() const { return FieldSent("deltaScore"); }
    std::vector<std::string> IncreaseIdsSent() const { return FieldSent("increaseId"); }
};

TEST_F(LeaderboardControllerTest, TheHandshakesBoardsGetRankingsThatGoStaleAfterAMinute) {
    StartWithBoards();
    EXPECT_THAT(OrvPlayerData::LeagueIds().Items(), ElementsAre(GeneralId, LeagueId));
    EXPECT_EQ(LastRequest(RankingPath).Body, "playerId=5000000001&gameId=16&leaderboards=5%2C9");

    std::vector<LeaderboardParams> shown;
    const auto show = [&] { Controller().GetRankingLists([&](const auto& params) { shown = params; }, 0, {LeagueId}); };
    show();
    ASSERT_TRUE(shown.at(0).Ready);
    EXPECT_EQ(std::tuple(shown[0].LeagueLevel, shown[0].PlayerIndex, shown[0].PromotionRank, shown[0].RelegationRank),
              std::tuple(2u, 2, 3, 0));
    EXPECT_EQ(shown[0].LeaderboardEntryData.at(1)->PlayerScore, 5);
    // Still the request made at the start: a ranking less than a minute old is shown without
    // asking again.
    EXPECT_EQ(RequestCount(RankingPath), 1);

    RunSeconds(60);
    // Valid JSON of the wrong shape. The update fails, but the callback still gets an entry for
    // the board, not ready and with its mode.
    _server.On(RankingPath, Reply::Ok(R"({"not":"a list"})"));
    show();
    EXPECT_EQ(League().State(), Pending);
    Controller().UpdateRankingList({GeneralId});
    EXPECT_EQ(General().State(), NotUpdated) << "refused while the other request is out";
    RunSeconds(0.2);
    EXPECT_EQ(League().State(), NotUpdated);
    EXPECT_FALSE(shown.at(0).Ready);
    EXPECT_EQ(shown[0].Mode, LeaderboardModes::League);
}

TEST_F(LeaderboardControllerTest, BadRecordsAndRowsAreSkipped) {
    // Four rows fall out: broken text, empty text, a negative score and a bare number. The fifth
    // stays and keeps its served rank 5, though it is the only one left.
    const Json rows = Json::Array({Row(1, 1, 9, "{broken"), Row(2, 2, 8, ""), Row(3, 3, -1), Json(7),
                                   Row(4, 5, 6, R"({"region":"BR","items":[{"type":1,"id":7}],"upg":{"h":3}})")});
    _server.On(RankingPath, List({Json::Object({{"leaderboardId", 4}, {"players", rows}})}));
    // Board 4 alone survives: 1 has a broken reward, 2 an unknown mode, 3 an id that is text, and
    // 5 repeats the mode of 4.
    Start({Boards({BoardRecord(1, 0).Set("totalReward", "{"), BoardRecord(2, 7), BoardRecord(3, 2).Set("id", "three"),
                   BoardRecord(4, 1), BoardRecord(5, 1)})});
    RunSeconds(0.2);
    EXPECT_THAT(OrvPlayerData::LeagueIds().Items(), ElementsAre(4));
    // The region BR of a ranking row must not end up in the player's own profile.
    EXPECT_EQ(Held(Game::PlayerData::Instance().PlayerProfile()).Region, "FI");

    const std::vector<PlayerProfile>& players = Held(Controller().GetLeaderboardById(4)->RankingData).Players;
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(
        std::tuple(players[0].Rank, players[0].Region, players[0].Items.at(0).Id, players[0].Upgrades.StrengthLevel),
        std::tuple(5u, "BR", 7, 3));

    // A refresh that brings no usable board leaves the old one in place.
    _server.On(RefreshPath, Success({Boards({BoardRecord(8, 1).Set("totalReward", "{")})}));
    Controller().RefreshLeaderboards();
    RunSeconds(0.2);
    EXPECT_THAT(OrvPlayerData::LeagueIds().Items(), ElementsAre(4));
}

TEST_F(LeaderboardControllerTest, ServedBoardsBeyondOneAModeAreLeftOutSoThatTheStoredIdsReadBackAtTheNextStart) {
    // The first board of each mode wins. Here 7, 8 and 10 take modes 2, 0 and 1, so 9 and 11 fall
    // out; at the start 1, 3 and 4 win in the same way. The ids keep the served order, not that of
    // the modes.
    _server.On(RefreshPath, Success({Boards({BoardRecord(7, 2), BoardRecord(8, 0), BoardRecord(9, 2),
                                             BoardRecord(10, 1), BoardRecord(11, 0)})}));
    Start({Boards({BoardRecord(1, 0), BoardRecord(2, 0), BoardRecord(3, 1), BoardRecord(4, 2), BoardRecord(5, 1),
                   BoardRecord(6, 2)})});
    RunSeconds(0.2);
    EXPECT_THAT(OrvPlayerData::LeagueIds().Items(), ElementsAre(1, 3, 4));
    Controller().RefreshLeaderboards();
    RunSeconds(0.2);
    EXPECT_THAT(OrvPlayerData::LeagueIds().Items(), ElementsAre(7, 8, 10));
    EXPECT_EQ(std::tuple(General().LeaderboardId(), League().LeaderboardId()), std::tuple(8, 7));

    PlayerStats::SaveDirtyStats();
    // Empties the list in memory after the save, so the ids read next can only come from storage.
    OrvPlayerData::LeagueIds().Clear();
    EXPECT_TRUE(Game::PlayerData::Stats()["LeagueIds"].Load("LeagueIds"));
    EXPECT_THAT(OrvPlayerData::LeagueIds().Items(), ElementsAre(7, 8, 10));
}

TEST_F(LeaderboardControllerTest, LeaguesOfTenThousandRowsAreReadWhole) {
    // Longer than most replies may be: rankings are long by nature.
    constexpr int Rows = 10'000;
    const char* data = R"({"region":"FI","playerName":"ADA LOVELACE","playerLevel":125,)"
                       R"("items":[{"type":0,"id":3},{"type":1,"id":7}],"upg":{"s":9,"p":9,"a":9,"h":9,"i":9}})";
    std::vector<Json> rankings;
    for (const int id : {GeneralId, LeagueId}) {
        Json players = Json::Array();
        // The player comes last with 0 points. Scores fall as ranks rise, and the other ids start
        // above a million, so no two rows share one.
        for (int rank = 1; rank <= Rows; ++rank)
            players.Add(Row(rank == Rows ? PlayerId : 1'000'000 + rank, rank, Rows - rank, data));
        rankings.push_back(Json::Object({{"leaderboardId", id}, {"players", players}}));
    }
    const Reply reply = List(rankings);
    // Guards the premise: 20,000 rows averaging over 225 bytes. With smaller rows the test could
    // pass without trying a long reply.
    ASSERT_GT(reply.Body.size(), 4'500'000u);
    _server.On(RankingPath, reply);
    Start({Boards({BoardRecord(GeneralId, 0), BoardRecord(LeagueId, 2)})});
    RunSeconds(0.2);
    EXPECT_EQ(Held(League().RankingData).Players.size(), Rows);
    EXPECT_EQ(Held(General().RankingData).Players.size(), Rows);
}

TEST_F(LeaderboardControllerTest, IncreasesGoOutOneAfterAnotherAndBoardsLeftOutAreSortedLocally) {
    StartWithBoards();
    _server.On(IncreasePath, List({Ranking(LeagueId, 77).Set("previousRank", 3)}));
    // The zero is not posted. The answer names only the league, so the general board adds 3 and 6
    // to its 4 points itself: 13 beats 10 and 5, and the player moves from third to first.
    for (const int delta : {3, 0, 6})
        Controller().IncreaseScore(delta, {GeneralId, LeagueId});
    RunSeconds(0.5);

    EXPECT_THAT(DeltasSent(), ElementsAre("3", "6"));
    EXPECT_THAT(LastRequest(IncreasePath).FieldNames(),
                ElementsAre("playerId", "gameId", "leaderboards", "playerData", "deltaScore", "increaseId"));
    // The 77 points stay in the third row although they are the highest score: a ranking from the
    // server is taken in its own order.
    EXPECT_EQ(std::tuple(League().State(), League().PlayerPreviousRank(), League().RankingData->Players[2].Score),
              std::tuple(Updated, 3, 77u));
    const PlayerProfile& first = General().RankingData->Players[0];
    EXPECT_EQ(std::tuple(General().State(), first.PlayerId, first.Rank, first.Score),
              std::tuple(UpdatedWithNoChange, PlayerId, 1u, 13u));
    EXPECT_EQ(General().RankingData->Players[2].Rank, 3u);
}

TEST_F(LeaderboardControllerTest, AFailedIncreaseIsResentOneAtATimeUntilItIsSettled) {
    StartWithBoards();
    ExpectSilence();
    // In order: 3 fails with 503 and 6 with 502, the resend of 3 gets no answer, its next one is
    // settled by the empty list, and only then does 6 go out again. The 400 settles that one too,
    // as no sixth post follows.
    _server.On(IncreasePath,
               {Reply::Failure(503), Reply::Failure(502), Reply::Silence(), Reply::Ok("[]"), Reply::Failure(400)});
    Controller().IncreaseScore(3, {LeagueId});
    Controller().IncreaseScore(6, {LeagueId});
    RunSeconds(12);
    EXPECT_EQ(League().State(), UpdatedWithNoChange);
    EXPECT_THAT(DeltasSent(), ElementsAre("3", "6", "3")) << "the silent resend is not overtaken";
    RunSeconds(30);
    EXPECT_THAT(DeltasSent(), ElementsAre("3", "6", "3", "3", "6"));
}

TEST_F(LeaderboardControllerTest, AnIncreaseAnswered200IsCountedWhateverBecomesOfItsBody) {
    StartWithBoards();
    ExpectSilence();
    // Longer than a ranking may be, cut off half way, and with a body that never comes in time.
    _server.On(IncreasePath,
               {Reply::Ok(std::string((size_t{16} << 20) + 1, ' ')), Reply::CutOff("[1,2,3]"), Reply::Stalled("[]")});
    for (const int delta : {3, 6, 9})
        Controller().IncreaseScore(delta, {LeagueId});
    RunSeconds(11);
    EXPECT_EQ(League().State(), UpdatedWithNoChange) << "settled as after an answer that cannot be read";
    // After a 200 the points count as delivered, so a resend would add them twice; a further
    // minute shows that none comes.
    RunSeconds(60);
    EXPECT_THAT(DeltasSent(), ElementsAre("3", "6", "9"));
}

TEST_F(LeaderboardControllerTest, AnIncreaseIsInTheSavedGameFromItsMakingUntilItIsSettled) {
    StartWithBoards();
    ExpectSilence();
    // The first is held until the game would be closed; the second waits its turn behind it.
    _server.On(IncreasePath, {Reply::Silence(), Reply::Failure(503), Reply::Ok("[]"), Reply::Ok("[]")});
    Controller().IncreaseScore(3, {LeagueId});
    Controller().IncreaseScore(6, {GeneralId, LeagueId});
    RunSeconds(1);
    // Read while the first post is unanswered and nothing is settled, so both increases must
    // already be stored.
    const Json stored = Held(Json::Parse(Preferences::GetString(UnsentIncreases::PreferenceKey).value_or("")));
    ASSERT_EQ(stored.Size(), 2);
    const std::string first = Held(stored[0]["id"].AsString());
    const std::string second = Held(stored[1]["id"].AsString());
    EXPECT_NE(first, second);
    EXPECT_EQ(
        stored[0],
        Json::Object(
            {{"id", first}, {"playerId", PlayerId}, {"deltaScore", 3}, {"leaderboards", Json::Array({LeagueId})}}));
    EXPECT_EQ(stored[1]["leaderboards"], Json::Array({GeneralId, LeagueId}));
    RunSeconds(30);
    EXPECT_THAT(DeltasSent(), ElementsAre("3", "6", "3", "6"));
    // A resend carries the id of the first post, which lets a repeat be told from a new increase
    // of the same size.
    EXPECT_THAT(IncreaseIdsSent(), ElementsAre(first, second, first, second)) << "each post of one has its id";
    EXPECT_FALSE(Preferences::HasKey(UnsentIncreases::PreferenceKey));
}

TEST_F(LeaderboardControllerTest, IncreasesAnEarlierRunLeftArePostedOnceWhileTheirBoardsRun) {
    // Stored before the start, so that the controller finds it there. The first entry is posted,
    // fails and is posted again; the second names only board 4, which does not run, and the fourth
    // belongs to another player, so those two are dropped. The third goes out for 5 and 9 without
    // 4, and the last cannot be read because its points are text.
    Preferences::SetString(UnsentIncreases::PreferenceKey,
                           R"([{"id":"1893639845000-7","playerId":5000000001,"deltaScore":3,"leaderboards":[9]},)"
                           R"({"playerId":5000000001,"deltaScore":2,"leaderboards":[4]},)"
                           R"({"playerId":5000000001,"deltaScore":6,"leaderboards":[4,5,9]},)"
                           R"({"playerId":77,"deltaScore":1,"leaderboards":[9]},)"
                           R"({"playerId":5000000001,"deltaScore":"nine","leaderboards":[9]}])");
    _server.On(IncreasePath, {Reply::Failure(503), Reply::Ok("[]")});
    const LoggedLines log;
    StartWithBoards();
    RunSeconds(30);
    EXPECT_THAT(DeltasSent(), ElementsAre("3", "3", "6"));
    const std::vector<std::string> ids = IncreaseIdsSent();
    EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 2), ElementsAre("1893639845000-7", "1893639845000-7"));
    EXPECT_FALSE(ids[2].empty()) << "one kept by an older build has an id from its next start";
    EXPECT_EQ(LastRequest(IncreasePath).Field("leaderboards"), "5,9");
    EXPECT_EQ(log.Count("were never settled by the server, and are dropped"), 2);
    EXPECT_EQ(log.Count("cannot be read"), 1);
    EXPECT_FALSE(Preferences::HasKey(UnsentIncreases::PreferenceKey));
}

// The boards' ends come with the replies that bring them: a board that has ended since is left out of a resend.
TEST_F(LeaderboardControllerTest, AResendNamesOnlyTheBoardsThatStillRun) {
    _server.On(IncreasePath, {Reply::Failure(503), Reply::Failure(503), Reply::Ok("[]")});
    // The league ends after 8 seconds: the first two posts fall before that and the third after
    // it.
    StartWithBoards(8);
    Controller().IncreaseScore(3, {GeneralId, LeagueId});
    RunSeconds(15);
    EXPECT_THAT(FieldSent("leaderboards"), ElementsAre("5,9", "5,9", "5"));
    const std::vector<std::string> ids = IncreaseIdsSent();
    // One id throughout: a shorter list of boards does not make it a new increase.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 1u);
}

TEST_F(LeaderboardControllerTest, ABoardLeftOutForAValueThatDoesNotFitIsToldByItsMember) {
    const LoggedLines log;
    // A fault in id, level or player count is told by the board's place in the list, one in mode
    // or reward by its id. The first value is one more than 2,147,483,647, the largest signed
    // 32-bit number.
    const std::pair<Json, const char*> cases[] = {
        {BoardRecord(GeneralId, 0).Set("id", std::int64_t{2147483648}),
         R"(board 2 of 8 is left out: its "id", 2147483648, lies outside -2147483648 to 2147483647.)"},
        {BoardRecord(1, 0).Set("level", -1),
         R"(board 3 of 8 is left out: its "level", -1, lies outside 0 to 4294967295.)"},
        {BoardRecord(2, 1).Set("rewardedPlayerCount", "30"),
         R"(board 4 of 8 is left out: its "rewardedPlayerCount", "30", is not a whole number.)"},
        {BoardRecord(3, 3), R"(board with id 3 is left out: its "mode", 3, is none of 0, 1 and 2.)"},
        {BoardRecord(4, 1).Set("totalReward", "{"),
         R"(board with id 4 is left out: its "totalReward" is not the JSON text)"},
        {BoardRecord(5, 0).Set("totalReward", R"({"soft":"6000"})"),
         R"(board with id 5 is left out: the "soft" of its "totalReward", "6000", is not a whole number.)"},
        {BoardRecord(6, 1).Set("totalReward", R"({"soft":3000000000})"),
         R"(board with id 6 is left out: the "soft" of its "totalReward", 3000000000, lies outside -2147483648 to )"
         R"(2147483647.)"},
    };
    // The good board comes first, so the cases take places 2 to 8, and the places named in their
    // texts depend on their order.
    std::vector<Json> records{BoardRecord(LeagueId, 2)};
    for (const auto& [record, line] : cases)
        records.push_back(record);
    _server.On(RankingPath, List({Ranking(LeagueId)}));
    Start({Boards(records)});
    RunSeconds(0.2);
    for (const auto& [record, line] : cases)
        EXPECT_EQ(log.CountNotices(line), 1) << line;
    EXPECT_THAT(OrvPlayerData::LeagueIds().Items(), ElementsAre(LeagueId));
}

TEST_F(LeaderboardControllerTest, OfflinePointsAreDroppedAndABoardWithoutARankingIsNotReady) {
    Start({Boards({BoardRecord(LeagueId, 2)})});
    _network.Value = NetworkReachability::NotReachable;
    RunSeconds(1.1);
    Controller().IncreaseScore(3, {LeagueId});
    _network.Value = NetworkReachability::ViaLocalAreaNetwork;
    RunSeconds(11);
    // Back online for 11 seconds and still no post: points made offline are not queued, neither in
    // memory nor in storage.
    EXPECT_EQ(RequestCount(IncreasePath), 0);
    EXPECT_FALSE(Preferences::HasKey(UnsentIncreases::PreferenceKey));
    EXPECT_EQ(League().State(), UpdatedWithNoChange);
    EXPECT_FALSE(Controller().GetLeaderboardPanelParams({LeagueId}).at(0).Ready);
}

TEST_F(LeaderboardControllerTest, AnUnreadableIncreaseAnswerLeavesTheLocalPoints) {
    StartWithBoards();
    _server.On(IncreasePath, List({Ranking(LeagueId).Set("players", Json::Array({Row(1, 1, 1, "{broken")}))}));
    // 4 + 3 = 7 passes the 5 of the second rival, which gives index 1. The only row of the answer
    // is broken, so nothing replaces that order, and after a 200 there is no resend.
    Controller().IncreaseScore(3, {LeagueId});
    RunSeconds(6);
    EXPECT_EQ(std::pair(League().State(), League().GetPlayerIndexById(PlayerId)), std::pair(UpdatedWithNoChange, 1));
    EXPECT_EQ(RequestCount(IncreasePath), 1);
}

TEST_F(LeaderboardControllerTest, AnEndedBoardIsRefreshedEveryMinuteUntilItsSuccessorComes) {
    const Json rewards = Json::Array(
        {Json::Object({{"sourceType", 1}, {"sourceId", 42}, {"reward", R"({"mode":2,"rank":1,"soft":70})"}})});
    // None of the first three replies brings a successor: an error, rewards alone, and a list with
    // only the general board. The fourth does. The same reward comes twice, yet one is kept.
    _server.On(RefreshPath,
               {Reply::Failure(500), Success({{"rewards", rewards.ToText()}}),
                Success({Boards({BoardRecord(GeneralId, 0)})}),
                Success({{"rewards", rewards.ToText()}, Boards({BoardRecord(GeneralId, 0), BoardRecord(10, 2)})})});
    std::vector<int> expired;
    OrvLeaderboardController::LeaderboardExpired.Subscribe(
        [&](Leaderboard& board) { expired.push_back(board.LeaderboardId()); });
    StartWithBoards(2);

    RunSeconds(3);
    EXPECT_THAT(LastRequest(RefreshPath).FieldNames(),
                ElementsAre("playerId", "gameId", "countryCode", "lbPlayerData", "leaderboards"));
    Controller().IncreaseScore(3, {LeagueId});
    // Each pass waits a little over a minute, so one further refresh falls into it.
    for (const int requests : {1, 2, 3}) {
        EXPECT_EQ(std::pair(RequestCount(RefreshPath), League().State()), std::pair(requests, Expired));
        RunSeconds(60.1);
    }
    RunSeconds(70);
    EXPECT_EQ(std::tuple(RequestCount(RefreshPath), League().LeaderboardId(), League().State()),
              std::tuple(4, 10, NotInitialized));
    EXPECT_THAT(OrvPlayerData::LeagueIds().Items(), ElementsAre(GeneralId, 10));
    EXPECT_THAT(expired, ElementsAre(LeagueId));
    EXPECT_EQ(OrvPlayerData::UnclaimedRewards().Count(), 1);
    EXPECT_EQ(RequestCount(IncreasePath), 0);
}

TEST_F(LeaderboardControllerTest, ARefreshDuringAnIncreaseFreesTheBoardAndLosesNoPoints) {
    StartWithBoards();
    _server.On(RefreshPath, Success({Boards({BoardRecord(GeneralId, 0), BoardRecord(LeagueId, 2)})}));
    _server.On(IncreasePath, {Reply::Failure(503), Reply::Ok("[]")});
    // The refresh is still out when the increase starts. Its answer ends the board's update, but
    // the failed post is sent again all the same.
    Controller().RefreshLeaderboards();
    Controller().IncreaseScore(3, {LeagueId});
    // Empty until the callback comes, so a callback that did not run cannot pass for a state.
    std::optional<LeaderboardState> settled;
    League().DoAfterUpdateTry([&](LeaderboardState state) { settled = state; });
    RunSeconds(6);
    EXPECT_EQ(settled, NotUpdated);
    EXPECT_THAT(DeltasSent(), ElementsAre("3", "3"));
}

TEST_F(LeaderboardControllerTest, APlayerWithoutBoardsAsksEveryThirtySeconds) {
    _server.On(RefreshPath, {Reply::Ok("garbled"), Success({Boards({BoardRecord(LeagueId, 2)})})});
    _server.On(RankingPath, List({Ranking(LeagueId)}));
    Start();
    Controller().RefreshLeaderboards();
    RunSeconds(29);
    EXPECT_FALSE(Controller().IsInitialized());
    // Without a board there is no leaderboards field, unlike in the refresh of an ended board.
    EXPECT_THAT(LastRequest(RefreshPath).FieldNames(),
                ElementsAre("playerId", "gameId", "countryCode", "lbPlayerData"));
    RunSeconds(2);
    EXPECT_TRUE(Controller().ValidateLeaderboardByMode(LeaderboardModes::League));
}

TEST_F(LeaderboardControllerTest, ScoresStayInRangeAndAGapInTheRanksIsFound) {
    Leaderboard board;
    board.RankingData = {.Players = {{.PlayerId = 1, .Rank = 1, .Score = 4'294'967'290},
                                     {.PlayerId = 2, .Rank = 2, .Score = 7},
                                     {.PlayerId = 3, .Rank = 2, .Score = 7},
                                     {.PlayerId = 4, .Rank = 40, .Score = 2}}};
    // Scores stop at the limits of an unsigned 32-bit number: 4,294,967,290 + 10 would pass
    // 4,294,967,295 and wrap, and 2 - 3 would fall below 0.
    board.IncreaseScoreLocal(10, 1);
    board.IncreaseScoreLocal(-3, 4);
    const std::vector<PlayerProfile>& rows = board.RankingData->Players;
    EXPECT_EQ(std::tuple(rows[0].Score, rows[1].PlayerId, rows[3].Score), std::tuple(4'294'967'295u, 2, 0u));
    // The jump from rank 2 to rank 40 is at index 3; the repeated rank 2 is not a gap.
    EXPECT_EQ(OrvLeaderboardController::SeparationIndex(*board.RankingData), 3);
}

TEST_F(LeaderboardControllerTest, ARowThatIsNotValidUnicodeCostsOnlyItselfAndRowsShareTheListsBudget) {
    // A name cut within a surrogate pair in a row's text, and a byte of Latin-1 in a row itself.
    Reply reply = List({Json::Object(
        {{"leaderboardId", LeagueId},
         {"players", Json::Array({Row(1, 1, 10, R"({"playerName":"Ann\ud83d"})"), Row(PlayerId, 2, 4)})}})});
    // A lone E9 byte is not valid UTF-8. It goes into the finished text, and both rows must still
    // be read.
    reply.Body.insert(reply.Body.find(R"("rank":2)"), "\"club\":\"Ren\xe9\",");
    _server.On(RankingPath, reply);
    Start({Boards({BoardRecord(LeagueId, 2)})});
    RunSeconds(0.2);
    const std::vector<PlayerProfile>& players = Held(League().RankingData).Players;
    ASSERT_EQ(players.size(), 2u);
    // The three bytes are U+FFFD, put in place of the half pair.
    EXPECT_EQ(players[0].PlayerName, "Ann\xef\xbf\xbd");

    // Each row's text holds fewer values than a list may, but not both.
    const std::string data = R"({"playerName":"B","padding":)" + ArrayText(OrvGmHelper::MostReplyValues * 3 / 5) + "}";
    // Each long text takes three fifths of MostReplyValues. The first fits, the second would make
    // six fifths, so its row is left out.
    _server.On(RankingPath,
               List({Json::Object({{"leaderboardId", LeagueId},
                                   {"players", Json::Array({Row(PlayerId, 1, 40), Row(1, 2, 10, data.c_str()),
                                                            Row(2, 3, 5, data.c_str())})}})}));
    RunSeconds(60);
    Controller().UpdateRankingList({LeagueId});
    RunSeconds(0.5);
    // Needed because the old ranking also had two rows, so the size below could pass without a new
    // reply.
    ASSERT_EQ(RequestCount(RankingPath), 2);
    const std::vector<PlayerProfile>& kept = Held(League().RankingData).Players;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].PlayerName, "B");
}

} // namespace
