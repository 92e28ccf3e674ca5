/*
 * Runs the game against a scripted server once for each pairing of an endpoint with a way to fail.
 * The fixture scripts the good replies, and the test puts one bad reply ahead of the good one for
 * the endpoint in question. It then launches the game, carries out the steps of that endpoint's
 * table row, lets time pass and has the same row check what is left. The rows reach the server log
 * and the clock through members that the fixture makes public, and their steps run only after
 * initialization has succeeded.
 */
#include "backend/OrvGm.h"
#include "backend/OrvGmReporting.h"
#include "backend/progress/OrvGmPlayerProgress.h"
#include "backend/promotion/OrvGmCrossPromotion.h"
#include "backend/tuning/OrvGmLiveTune.h"
#include "data/player/OrvPlayerData.h"
#include "engine/storage/Preferences.h"
#include "leagues/OrvLeaderboardController.h"
#include "match/GameBaseController.h"
#include "services/push/PushNotificationController.h"
#include "support/BackendTest.h"
#include "support/Held.h"

using namespace Engine;
using namespace Orvanta;
using testing::ElementsAre;
using testing::HasSubstr;

// Every endpoint is made to fail once in every way a server or a network can, and then to answer well. The game must
// run on through it, and whatever the failed reply should have brought, or the request should have delivered, must
// arrive in the end, once.
namespace {

// NameOf uses the value as an index into its own list of names, so both must keep the same order:
// Truncated is 3 and takes the fourth name.
enum class Failure { ErrorStatus, Nothing, TooLate, Truncated, WrongTypes };

constexpr int LeagueId = 9;
constexpr int NextLeagueId = 10;
constexpr int Points = 3;

// Milliseconds since the Unix epoch, moved by the given seconds: 2 gives the present time plus
// 2000. The cast drops any fraction of a millisecond.
std::int64_t UnixMillisecondsIn(double seconds) {
    return static_cast<std::int64_t>((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds() + seconds * 1000);
}

// `totalReward` is JSON inside a string, so it is escaped once more when the board is written out.
Json Board(int id, double endsInSeconds = 3600) {
    return Json::Object({{"id", id},
                         {"expiresOn", UnixMillisecondsIn(endsInSeconds)},
                         {"level", 1},
                         {"gameId", 16},
                         {"mode", 2},
                         {"region", "NaN"},
                         {"totalReward", R"({"soft":6000})"},
                         {"rewardedPlayerCount", 30},
                         {"promotionRank", 5},
                         {"relegationRank", 26}});
}

// The row of player 7, the id the handshake gives the game's player, comes second.
// EndsWithPlayerAt reads index 1 and depends on that order.
Json Ranking(int id, int ownScore) {
    const auto row = [](std::int64_t playerId, int rank, int score) {
        return Json::Object(
            {{"playerId", playerId}, {"rank", rank}, {"score", score}, {"playerData", R"({"playerName":"A"})"}});
    };
    return Json::Object({{"leaderboardId", id}, {"players", Json::Array({row(1, 1, 50), row(7, 2, ownScore)})}});
}

// Type and source together make the id under which the reward is stored: source 43 is later looked
// for as "1:43".
std::string Rewards(int sourceId) {
    return Json::Array({Json::Object({{"sourceType", 1}, {"sourceId", sourceId}, {"reward", R"({"soft":720})"}})})
        .ToText();
}

// Declared ahead because the functions in Endpoint take the fixture by reference, while the
// fixture is itself parameterized by a Case that points to an Endpoint.
class BadRepliesTest;

/// One endpoint: how the game is made to call it, a body that is JSON of the wrong shape for it, and what must hold
/// once the server answers well again. `answered` tells whether the failed reply was a whole one of status 200.
struct Endpoint {
    const char* Path;
    const char* Method;
    std::string WrongTypes;
    std::function<void(BadRepliesTest&)> Call;
    std::function<void(BadRepliesTest&, bool answered)> Check;
    // How long the game runs on between Call and Check. It has to cover the failure, the wait
    // before a repeat and the repeat itself.
    double Seconds = 45;
    double LeagueSeconds = 3600; ///< Until the player's league ends.
    /// When a request that met silence has been repeated: not before the first time, but by the second.
    std::pair<double, double> SilenceRepeatedAfter{};
};

// Holds a pointer into the Endpoints table, which lives as long as the program, so cases can be
// copied freely.
struct Case {
    const Endpoint* Where;
    Failure Kind;
};

class BadRepliesTest : public BackendTest, public testing::WithParamInterface<Case> {
public:
    static constexpr std::int64_t OwnId = 7;

    // For the table's steps.
    using BackendTest::_server;
    using BackendTest::LastRequest;
    using BackendTest::RequestCount;
    using BackendTest::RunSeconds;
    using BackendTest::Runtime;

    // Every good reply is scripted before the launch. The handshake depends on the parameter: the
    // league lasts 2 s in the row for the refresh and 3600 s in the others.
    BadRepliesTest() {
        Serve("/tracker/initialize",
              Handshake({{"playerId", OwnId},
                         {"gameSettings", R"({"trackProgress":true,"liveTuneEnabled":true,)"
                                          R"("crossPromotionEnabled":true,"leaderboardEnabled":true})"},
                         {"settings", R"({"cpEnabled":true})"},
                         {"leaderboards", Json::Array({Board(LeagueId, GetParam().Where->LeagueSeconds)}).ToText()},
                         {"crossPromotion", Promotion("first")}}));
        for (const char* path : {"/tracker/updateSession", "/tracker/updatePlayerProgress", "/tracker/performance",
                                 "/tracker/updatePlayerAppsFlyerAttributes", "/tracker/updatePlayerPushAttributes"})
            Serve(path, Success());
        // This body is no JSON, so the game has to go by the status alone.
        Serve("/tracker/updatePlayerAdvertiserId", Reply::Ok("not read"));
        Serve("/crossPromotion/getPromotion", Success(Promotion("second").Members()));
        Serve("/crossPromotion/click", Reply::Ok("not read"));
        Serve("/tapped", Reply::Ok(""));
        Serve("/video.mp4", Reply::Ok("video"));
        Serve("/leaderboard/getRankingList", Reply::Ok(Json::Array({Ranking(LeagueId, 10)}).ToText()));
        // The good answer already counts the points: 10 + 3 = 13.
        Serve("/leaderboard/increaseScore",
              Reply::Ok(Json::Array({Ranking(LeagueId, 10 + Points).Set("previousRank", 2)}).ToText()));
        // The new league has another id, 10 in place of 9, which lets the check tell that it was
        // really taken over.
        Serve("/leaderboard/refreshLeaderboardData",
              Success({{"rewards", Rewards(43)}, {"leaderboards", Json::Array({Board(NextLeagueId)}).ToText()}}));
        // Subscribed before the launch, so the first announcement is not missed. A promotion
        // announced twice would appear twice and fail the exact comparisons.
        OrvGmCrossPromotion::CrossPromotionIsReady.Subscribe(
            [this](const CrossPromotionData& data) { Ready.push_back(data.Id); });
    }

    // The video and the tap address lead to the scripted server too, so requests to them can be
    // counted, and made to fail like the rest.
    Json Promotion(const std::string& id) const {
        return Json::Object({{"id", id},
                             {"gameId", 4},
                             {"gameName", "Other"},
                             {"videoUrl", _server.Url() + "/video.mp4"},
                             {"impressionUrl", ""},
                             {"storeUrl", "https://store.example/details?id=com.other"},
                             {"adjustUrl", _server.Url() + "/tapped"}});
    }

    /// Puts the failure in front of the endpoint's good reply.
    void FailFirst(const Endpoint& endpoint, Failure kind) {
        // at() throws for a path that was not given to Serve, so a new row in the table needs a
        // good reply in the constructor first.
        const Reply good = _good.at(endpoint.Path);
        Reply bad;
        switch (kind) {
        // The body is the good one, so a game that overlooked the status would take it for a
        // success.
        case Failure::ErrorStatus: bad = Reply::Failure(503, good.Body); break;
        case Failure::Nothing: bad = Reply::Ok(""); break;
        case Failure::TooLate: bad = Reply::Silence(); break;
        case Failure::Truncated: bad = Reply::CutOff(good.Body); break;
        case Failure::WrongTypes: bad = Reply::Ok(endpoint.WrongTypes); break;
        }
        // The replies are handed out in order: the first request meets the failure, the next one
        // the good reply.
        _server.On(endpoint.Path, std::deque<Reply>{bad, good});
        if (kind == Failure::TooLate)
            ExpectSilence();
    }

    // Neither this nor League checks for null, so both may be used only once the controller and
    // its league exist. The table's steps run after initialization for that reason.
    static OrvLeaderboardController& Controller() { return *OrvLeaderboardController::Instance(); }
    static Leaderboard& League() { return *Controller().GetLeaderboardByMode(LeaderboardModes::League); }

    // Duplicates are kept, so a reward stored twice does not pass for one.
    static std::vector<std::string> StoredRewards() {
        std::vector<std::string> ids;
        for (const RewardDTO& record : OrvPlayerData::UnclaimedRewards())
            ids.push_back(record.GetId());
        return ids;
    }

    std::vector<std::string> Ready; ///< The promotions announced, in turn.

private:
    // Remembers the reply besides scripting it, because FailFirst needs the good one again to put
    // it behind the bad one.
    void Serve(const std::string& path, const Reply& reply) {
        _good[path] = reply;
        _server.On(path, reply);
    }

    std::map<std::string, Reply> _good;
};

// Index 1 is the player's own row in Ranking. The cast matches the unsigned field, so the expected
// score must not be negative.
void EndsWithPlayerAt(int score) {
    EXPECT_EQ(BadRepliesTest::League().State(), LeaderboardState::Updated);
    EXPECT_EQ(Held(BadRepliesTest::League().RankingData).Players.at(1).Score, static_cast<unsigned>(score));
}

// Each row runs with all five failures, so its steps must either hold for every kind or look at
// the parameter's Kind, as the rows for the video and the rankings do.
const Endpoint Endpoints[] = {
    {"/tracker/initialize", "POST",
     R"({"ServerReturnCode":0,"playerId":"7","gameSettings":{"leaderboardEnabled":true},"leaderboards":[]})",
     [](BadRepliesTest&) {},
     [](BadRepliesTest& test, bool) {
         // The launch itself calls this endpoint, which is why the row has no step of its own. The
         // repeated handshake must bring the player, the ranking and a single promotion.
         EXPECT_EQ(OrvGm::PlayerId(), BadRepliesTest::OwnId);
         EndsWithPlayerAt(10);
         EXPECT_THAT(test.Ready, ElementsAre("first"));
     }},
    {"/tracker/updateSession", "POST", R"(["ServerReturnCode",0])",
     [](BadRepliesTest& test) {
         // Each pause brings one report. Two pauses and two requests in all show that the failed
         // first report was followed by the next one, not by a copy of itself.
         for (int pause = 0; pause < 2; ++pause) {
             test.RunSeconds(2);
             test.Runtime().SetPaused(true);
             test.RunSeconds(1);
             test.Runtime().SetPaused(false);
         }
     },
     [](BadRepliesTest& test, bool) {
         EXPECT_EQ(test.RequestCount("/tracker/updateSession"), 2) << "a lost report is not repeated";
     }},
    {"/tracker/updatePlayerAppsFlyerAttributes",
     "POST",
     R"({"ServerReturnCode":{"code":0},"refSource":7})",
     [](BadRepliesTest&) {
         OrvPlayerData::SetConversionData(R"({"a":1})");
         OrvGm::Reporting().UpdatePlayerAttribution();
     },
     [](BadRepliesTest& test, bool) {
         EXPECT_TRUE(OrvPlayerData::IsAttributionUpdated());
         // One failed request and one repeat, whatever the failure: here a 200 whose body makes no
         // sense does not count as delivered.
         EXPECT_EQ(test.RequestCount("/tracker/updatePlayerAppsFlyerAttributes"), 2);
     },
     45,
     3600,
     {20, 20}},
    {"/tracker/updatePlayerPushAttributes",
     "POST",
     R"({"ServerReturnCode":null})",
     [](BadRepliesTest&) {
         OrvPlayerData::SetOneSignalId("id");
         OrvPlayerData::SetPushToken("token");
         PushNotificationController::PushAttributesAvailable.Raise("id", "token");
     },
     [](BadRepliesTest& test, bool) {
         EXPECT_TRUE(OrvPlayerData::PushTokenSent());
         EXPECT_EQ(test.RequestCount("/tracker/updatePlayerPushAttributes"), 2);
     },
     45,
     3600,
     {20, 20}},
    {"/tracker/updatePlayerAdvertiserId",
     "POST",
     R"({"ServerReturnCode":"no"})",
     [](BadRepliesTest&) {
         OrvPlayerData::SetAdvertisingId("ad-id");
         OrvPlayerData::AdvertisingIdReceived.Raise("ad-id", true);
     },
     [](BadRepliesTest& test, bool answered) {
         EXPECT_TRUE(OrvPlayerData::IsAdvertisingIdUpdated());
         // An empty body and one of the wrong types came whole with status 200, so one request is
         // enough. After an error, silence or a cut-off reply a second one must follow.
         EXPECT_EQ(test.RequestCount("/tracker/updatePlayerAdvertiserId"), answered ? 1 : 2) << "200 is enough";
     },
     45,
     3600,
     {20, 20}},
    {"/tracker/updatePlayerProgress",
     "POST",
     R"([{"ServerReturnCode":0}])",
     [](BadRepliesTest&) {
         OrvGm::PlayerProgress().StartProgress("L05");
         OrvGm::PlayerProgress().StopProgress("L05", 0);
     },
     [](BadRepliesTest& test, bool) {
         // The stored progress may go only when it has been delivered, so the key must be gone by
         // now, and the last request must still name the level.
         EXPECT_FALSE(Preferences::HasKey("playerProgress"));
         EXPECT_EQ(test.RequestCount("/tracker/updatePlayerProgress"), 2);
         EXPECT_THAT(test.LastRequest("/tracker/updatePlayerProgress").Field("progress"), HasSubstr(R"("L05")"));
     },
     45,
     3600,
     {20, 20}},
    {"/tracker/performance", "POST", R"({"ServerReturnCode":[]})",
     [](BadRepliesTest& test) {
         test.RunSeconds(3); // the quick tune's sampling
         OrvGm::LiveTune().TakeSnapshot(5);
         test.RunSeconds(6);
         OrvGm::LiveTune().ApplyResult();
     },
     [](BadRepliesTest& test, bool) {
         EXPECT_EQ(Preferences::GetInt("qualitySetting"), 10) << "the setting is kept before it is reported";
         // No repeat follows a failure here, so the report may be lost but the setting may not.
         EXPECT_EQ(test.RequestCount("/tracker/performance"), 1);
     }},
    {"/crossPromotion/getPromotion", "POST", R"({"ServerReturnCode":0,"id":["second"],"videoUrl":5})",
     [](BadRepliesTest& test) {
         // The first promotion needs a moment to be announced. Showing it requests the next one,
         // which fails. Showing it again 12 s later makes the request that is answered.
         test.RunSeconds(0.5);
         OrvGm::CrossPromotion().NotifyPromotionShown(OrvGm::CrossPromotion().CrossPromotionData());
         test.RunSeconds(12);
         OrvGm::CrossPromotion().NotifyPromotionShown(OrvGm::CrossPromotion().CrossPromotionData());
     },
     [](BadRepliesTest& test, bool) {
         EXPECT_THAT(test.Ready, ElementsAre("first", "second")) << "the first is shown until the next comes";
     }},
    {"/crossPromotion/click", "GET", "[",
     [](BadRepliesTest& test) {
         test.RunSeconds(0.5);
         OrvGm::CrossPromotion().RedirectToAppPage(OrvGm::CrossPromotion().CrossPromotionData());
         test.RunSeconds(1);
         OrvGm::CrossPromotion().RedirectToAppPage(OrvGm::CrossPromotion().CrossPromotionData());
     },
     [](BadRepliesTest& test, bool) {
         // Each tap makes its own report and its own visit to the tap address, so a failed report
         // must hold back neither: two taps, two requests to each.
         EXPECT_EQ(test.RequestCount("/crossPromotion/click"), 2);
         EXPECT_EQ(test.RequestCount("/tapped"), 2);
     }},
    {"/video.mp4", "GET", "{}", [](BadRepliesTest&) {},
     [](BadRepliesTest& test, bool) {
         // A download has no time-out, so a silent server holds the promotion back, and nothing else.
         if (test.GetParam().Kind != Failure::TooLate) {
             // After an error, an empty, a cut-off or a wrong body the promotion is still
             // announced, and only once.
             EXPECT_THAT(test.Ready, ElementsAre("first")) << "a video that cannot play is fetched again by its view";
         }
     }},
    {"/leaderboard/getRankingList", "POST", R"({"leaderboardId":9,"players":[]})",
     [](BadRepliesTest& test) {
         // The ranking is already being requested when this step begins, about 0.2 s after
         // initialization. Another 9.5 s ends just short of the 10 s limit, and 1 s more goes past
         // it.
         if (test.GetParam().Kind == Failure::TooLate) {
             test.RunSeconds(9.5);
             EXPECT_EQ(BadRepliesTest::League().State(), LeaderboardState::Pending);
             test.RunSeconds(1);
             EXPECT_EQ(BadRepliesTest::League().State(), LeaderboardState::NotUpdated) << "after 10 s";
         }
         test.RunSeconds(12);
         // Asks again explicitly, so that a good reply is there to be shown whichever failure came
         // first.
         BadRepliesTest::Controller().UpdateRankingList({LeagueId});
     },
     [](BadRepliesTest&, bool) { EndsWithPlayerAt(10); }},
    {"/leaderboard/increaseScore",
     "POST",
     R"([{"leaderboardId":"9","players":{"rank":1}}])",
     [](BadRepliesTest& test) {
         test.RunSeconds(0.5);
         BadRepliesTest::Controller().IncreaseScore(Points, {LeagueId});
     },
     [](BadRepliesTest& test, bool answered) {
         std::vector<std::string> deltas;
         for (const ScriptedServer::Request& request : test._server.Requests("/leaderboard/increaseScore"))
             deltas.push_back(request.Field("deltaScore"));
         // Status 200 means the server has counted the points, so they are not sent again, whole body or not.
         const bool counted = answered || test.GetParam().Kind == Failure::Truncated;
         // Each request must carry 3 and not a growing sum. After an error status or silence the
         // list is "3", "3"; in the other three cases it is a single "3".
         EXPECT_EQ(deltas, std::vector<std::string>(counted ? 1 : 2, std::to_string(Points)));
         // The new score is not demanded, since the body that held it may be lost, but the league
         // must not be left waiting.
         EXPECT_NE(BadRepliesTest::League().State(), LeaderboardState::Pending);
     },
     65,
     3600,
     {10, 15}},
    {"/leaderboard/refreshLeaderboardData", "POST",
     R"({"ServerReturnCode":0,"leaderboards":{"id":10},"rewards":{"sourceType":1}})",
     [](BadRepliesTest& test) {
         if (test.GetParam().Kind != Failure::TooLate)
             return;
         // The league ends at 2 s, and its refresh waits 10 s for an answer.
         test.RunSeconds(11);
         // The refresh starts at about 2 s and gives up at about 12 s. This look falls shortly
         // after 11 s, and the next shortly after 13 s, so they lie on either side of the limit.
         EXPECT_EQ(BadRepliesTest::League().State(), LeaderboardState::WaitingIdRefresh);
         test.RunSeconds(2);
         EXPECT_EQ(BadRepliesTest::League().State(), LeaderboardState::Expired);
     },
     [](BadRepliesTest&, bool) {
         // The new id must stand alone, without the old 9 beside it, and the reward must be stored
         // exactly once.
         EXPECT_THAT(OrvPlayerData::LeagueIds().Items(), ElementsAre(NextLeagueId));
         EXPECT_THAT(BadRepliesTest::StoredRewards(), ElementsAre("1:43"));
     },
     90, 2},
};

TEST_P(BadRepliesTest, LeaveTheGameRunningAndLoseNothing) {
    const auto [endpoint, kind] = GetParam();
    FailFirst(*endpoint, kind);
    Launch();
    // When the handshake is the endpoint that fails, these 40 s have to hold the failure and the
    // repeat.
    ASSERT_TRUE(RunUntil(OrvGm::IsInitialized, 40));
    RunSeconds(0.2);
    endpoint->Call(*this);
    // With {10, 15} the game runs 9.5 s and must have sent one request, then 6 s more, and at 15.5
    // s there must be two. With {20, 20} the looks fall at 19.5 s and 20.5 s.
    if (const auto [notBefore, by] = endpoint->SilenceRepeatedAfter; kind == Failure::TooLate && by > 0) {
        RunSeconds(notBefore - 0.5);
        EXPECT_EQ(RequestCount(endpoint->Path), 1);
        RunSeconds(by - notBefore + 1);
        EXPECT_EQ(RequestCount(endpoint->Path), 2);
    }
    RunSeconds(endpoint->Seconds);

    // A cut-off reply is not passed as answered although its status was 200. A row that cares
    // about the status alone has to ask for Truncated itself.
    endpoint->Check(*this, kind == Failure::Nothing || kind == Failure::WrongTypes);
    EXPECT_TRUE(OrvGm::IsInitialized());
    // Covers the failed request and its repeats alike, so a repeat must be formed just like the
    // first.
    for (const ScriptedServer::Request& request : _server.Requests(endpoint->Path)) {
        EXPECT_EQ(request.Method, endpoint->Method);
        // With "Expect" a client may hold the body back until the server agrees, and with
        // "Transfer-Encoding" the body comes without a length announced in advance. Neither may be
        // used.
        EXPECT_FALSE(request.Headers.contains("Expect") || request.Headers.contains("Transfer-Encoding"));
        if (request.Method == "POST") {
            EXPECT_EQ(request.Headers.at("Content-Type"), "application/x-www-form-urlencoded");
        }
    }
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    // Must go by reference: the address of each element is stored, and that of a loop copy would
    // dangle.
    for (const Endpoint& endpoint : Endpoints) {
        for (const Failure kind :
             {Failure::ErrorStatus, Failure::Nothing, Failure::TooLate, Failure::Truncated, Failure::WrongTypes})
            cases.push_back({&endpoint, kind});
    }
    return cases;
}

// GoogleTest needs unique names without punctuation such as slashes or dots, so "/video.mp4" with
// Nothing becomes "videomp4_Nothing".
std::string NameOf(const testing::TestParamInfo<Case>& info) {
    constexpr std::array kinds = {"ErrorStatus", "Nothing", "TooLate", "Truncated", "WrongTypes"};
    std::string name;
    for (const char c : std::string_view(info.param.Where->Path)) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can have.
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    }
    return name + "_" + kinds.at(static_cast<size_t>(info.param.Kind));
}

INSTANTIATE_TEST_SUITE_P(EveryEndpoint, BadRepliesTest, testing::ValuesIn(AllCases()), NameOf);

} // namespace
