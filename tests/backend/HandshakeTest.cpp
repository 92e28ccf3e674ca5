/*
 * Runs the game's handshake with its backend against a scripted server and checks what the request
 * carries, which replies are taken, how failures are repeated and who hears of the outcome. A test
 * stores its preferences and scripts its replies first, because launching already builds on them.
 * Tests that need their own sequence of replies call Launch and step the frames themselves; the
 * others call Start and assert straight after it. The last tests concern the limits on reading a
 * reply: bad strings, depth, and one budget of values shared by the reply and the JSON texts
 * inside it.
 */
#include "backend/OrvGm.h"
#include "backend/OrvGmHelper.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "match/GameBaseController.h"
#include "support/ArrayText.h"
#include "support/BackendTest.h"
#include "support/Held.h"
#include "support/LoggedLines.h"

using namespace Engine;
using namespace Orvanta;
using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr const char* Path = "/tracker/initialize";

class HandshakeTest : public BackendTest {
protected:
    /// Adds `members` to the object of `reply`, serves it, and requires that the handshake is taken with its settings.
    void ExpectTakenWithMembers(Reply reply, const std::string& members) {
        // The closing brace is cut off so that raw text can follow. `members` must therefore begin
        // with a comma and end with the brace that closes the object again, as in `,"x":1}`. Raw
        // text is needed because some callers pass numbers and bytes that no Json value could
        // carry.
        reply.Body.pop_back();
        reply.Body += members;
        _server.On(Path, reply);
        Launch();
        ASSERT_TRUE(RunUntil(GameBaseController::IsInitialized));
        EXPECT_EQ(OrvGm::PlayerId(), PlayerId);
        // Callers have to serve a settings text with a maxEnergy of 3. The player id alone would
        // not show that the settings inside the reply were read too.
        EXPECT_EQ(static_cast<int>(Game::GameConfig::Instance().MaxEnergy), 3);
    }
};

TEST_F(HandshakeTest, ANewPlayerIntroducesThemselves) {
    Preferences::SetString("PlayerName", "ZOË");
    Start();
    // ElementsAre fixes the order and the full set of fields, so an added or moved field fails
    // here. The first ten are the same for a league player; the eleventh, notReadyForLb, is then
    // replaced by leaderboards. The non-ASCII name must come through both the JSON text and the
    // form encoding unchanged.
    EXPECT_THAT(LastRequest(Path).Fields,
                ElementsAre(Pair("gameId", "16"), Pair("platform", "2"), Pair("environment", "3"),
                            Pair("deviceId", "0000000000000000"), Pair("userAge", "0"), Pair("lang", "English"),
                            Pair("deviceModel", "Unknown"), Pair("deviceOs", "Unknown"), Pair("clientVersion", "1"),
                            Pair("cltApiVersion", "1.2"), Pair("notReadyForLb", ""),
                            Pair("lbPlayerData", R"({"region":"NaN","playerName":"ZOË","playerLevel":1,)"
                                                 R"("items":[{"type":0,"id":1},{"type":1,"id":0}],)"
                                                 R"("upg":{"s":0,"p":0,"a":0,"h":0,"i":0}})"),
                            Pair("refSource", "Organic")));
    EXPECT_FALSE(OrvPlayerData::IsAdvertisingIdUpdated());
    // Comparing to the tick works only because the clock stands still between two reads within a
    // frame.
    EXPECT_EQ(OrvGm::ServerTimeNow(), DateTime::UtcNow());
}

TEST_F(HandshakeTest, AnIphoneWaitsForItsAdvertisingIdAndALeaguePlayerNamesTheBoards) {
    // Keeps the callback instead of answering it, so that the test decides when the advertising id
    // arrives.
    struct Iphone : Device {
        DevicePlatform Platform() const override { return DevicePlatform::Ios; }
        void RequestAdvertisingId(AdvertisingIdCallback onAnswer) override { Answer = std::move(onAnswer); }
        AdvertisingIdCallback Answer;
    };
    Iphone& phone = InstallService<Device, Iphone>();
    _server.On(Path, Handshake());
    Launch();
    // The league state is set after the launch but still gets into the request, since the request
    // is not built until the phone has answered.
    Game::PlayerData::Instance().SetLeagueReady(true);
    OrvPlayerData::LeagueIds().Reset({5, 9});
    RunSeconds(4);
    EXPECT_EQ(RequestCount(Path), 0);

    // Relies on the launch having asked for the id by now; before that there is no callback to
    // invoke.
    phone.Answer("ad-id", true, "");
    RunSeconds(0.5);
    const std::vector<std::string> names = LastRequest(Path).FieldNames();
    // Skips the ten leading fields that the new player's test already checks, which needs at least
    // that many names.
    EXPECT_THAT(std::vector(names.begin() + 10, names.end()),
                ElementsAre("leaderboards", "lbPlayerData", "advertiserId", "refSource"));
    EXPECT_EQ(LastRequest(Path).Field("leaderboards"), "5,9");
    EXPECT_TRUE(OrvPlayerData::IsAdvertisingIdUpdated());
    // The id travelled with the handshake, so the separate report of it must not be sent as well.
    EXPECT_EQ(RequestCount("/tracker/updatePlayerAdvertiserId"), 0);
}

TEST_F(HandshakeTest, TheReplyReachesItsReadersInTheOrderTheyAsked) {
    // Each reader appends its letter. The "c" reader asks before the one that appends "b" from the
    // reply, yet is heard after it: GameBaseController calls its readers only once those of OrvGm
    // have run. Within OrvGm the order of asking holds.
    std::string order;
    OrvGm::DoAfterInitialized([&] { order += "a"; });
    GameBaseController::DoAfterInitialized([&] { order += "c"; });
    OrvGm::DoAfterInitialized(
        [&](const Json& parameters, const OrvGmGameSettings&) { order += *parameters["extra"].AsString(); });
    const std::int64_t anHourAhead = 1'893'557'045'000;
    Start({{"extra", "b"},
           {"abTestId", 7},
           {"abTestGroup", 2},
           {"serverTime", anHourAhead},
           {"countryCode", "FI"},
           {"settings", R"({"maxEnergy":3})"},
           {"gameSettings", R"({"appStoreId":"other","pushEnabled":true})"}});
    // Asked after the handshake is done, this must run at once, as no frame passes before the
    // check.
    OrvGm::DoAfterInitialized([&] { order += "d"; });

    EXPECT_EQ(order, "abcd");
    EXPECT_EQ(OrvGm::PlayerId(), PlayerId);
    EXPECT_EQ(std::pair(OrvPlayerData::AbTestId(), OrvPlayerData::AbTestGroup()), std::pair(7, 2));
    EXPECT_NEAR((OrvGm::ServerTimeNow() - DateTime::UtcNow()).TotalSeconds(), 3600, 0.2);
    EXPECT_EQ(Game::PlayerData::Instance().PlayerRegion(), "FI");
    EXPECT_EQ(static_cast<int>(Game::GameConfig::Instance().MaxEnergy), 3);

    const OrvGmGameSettings& settings = Game::GameConfig::Instance().RemoteGameSettings;
    EXPECT_EQ(settings.AppStoreId, "other");
    EXPECT_TRUE(settings.PushEnabled);
    EXPECT_FALSE(settings.TrackProgress) << "a flag that is left out is off";
    EXPECT_TRUE(settings.FacebookId) << "a text that is left out keeps its default";
    EXPECT_EQ(settings.MinClientVersion, 0.1f);
}

TEST_F(HandshakeTest, NothingIsTakenFromAMalformedReplyAndItIsRetriedEveryTenSeconds) {
    // Short, but of more values than any honest reply, which would cost far more to read than its length says.
    Reply tooManyValues = Handshake();
    tooManyValues.Body.pop_back();
    // The array alone has as many values as a reply may hold, so the members around it push the
    // total over the limit.
    tooManyValues.Body += R"(,"x":)" + ArrayText(OrvGmHelper::MostReplyValues) + "}";
    // Each entry fails for one reason of its own, the first by its status alone, as its body is a
    // good handshake. With ten seconds between attempts, ten failures put the good reply at about
    // 100 seconds, inside the 120 allowed below.
    const std::deque<Reply> failures = {
        Reply::Failure(500, Handshake().Body), Reply::Ok("[]"),
        Handshake({{"ServerReturnCode", 3}}),  Handshake({{"playerId", 0}}),
        Handshake({{"playerId", "12"}}),       Handshake({{"gameSettings", Json::Object()}}),
        Handshake({{"gameSettings", "{"}}),    Handshake({{"abTestId", 7}}),
        Handshake({{"serverTime", "noon"}}),   tooManyValues,
    };
    std::deque<Reply> replies = failures;
    // A return code of 0 is also taken when it is sent as text.
    replies.push_back(Handshake({{"ServerReturnCode", "0"}}));
    _server.On(Path, replies);
    std::vector<double> failedAt;
    OrvGm::InitializationFailed.Subscribe([&] { failedAt.push_back(Time::RealTime()); });

    Launch();
    // The game itself starts within a second, while the backend is still refusing; only OrvGm
    // waits for a good reply.
    ASSERT_TRUE(RunUntil(GameBaseController::IsInitialized, 1));
    ASSERT_TRUE(RunUntil(OrvGm::IsInitialized, 120));
    ASSERT_EQ(failedAt.size(), failures.size());
    EXPECT_NEAR(failedAt[1] - failedAt[0], 10, 0.1);
    // One refused reply carried a test id of 7. Finding 0 shows that a reply is judged whole
    // before anything in it is stored.
    EXPECT_EQ(OrvPlayerData::AbTestId(), 0);
}

TEST_F(HandshakeTest, ARefusedReplyIsToldOnceARunByTheMemberThatMadeIt) {
    // Several of these replies have more than one fault, and the expected reason shows which check
    // comes first: the player id, then the test group, then the server time, then the game
    // settings. A group of the wrong kind, "2", counts as absent.
    const std::pair<Json, const char*> refused[] = {
        {Json::Object({{"playerId", "1001"}}), R"(its "playerId", "1001", is not a JSON number)"},
        {Json::Object({{"gameSettings", "{}"}}), R"(it has no "playerId")"},
        {Json::Object({{"playerId", 0}}), R"(its "playerId" is 0)"},
        {Json::Object({{"playerId", 7}, {"abTestId", 3}, {"gameSettings", "{}"}}),
         R"(its "abTestId" comes without an "abTestGroup")"},
        {Json::Object({{"playerId", 7}, {"abTestId", 3}, {"abTestGroup", "2"}}), R"(its "abTestId" comes without)"},
        {Json::Object({{"playerId", 7}, {"serverTime", "noon"}}), R"(its "serverTime", "noon", is not a whole number)"},
        {Json::Object({{"playerId", 7}}), R"(it has no "gameSettings")"},
        {Json::Object({{"playerId", 7}, {"gameSettings", Json::Object()}}),
         R"(its "gameSettings" is not the JSON text of an object)"},
    };
    for (const auto& [reply, reason] : refused)
        EXPECT_THAT(OrvGm::WhyRefused(reply), testing::HasSubstr(reason)) << reply.ToText();
    // An empty reason means that the reply is taken; a player id and a settings text of an empty
    // object are enough.
    EXPECT_EQ(OrvGm::WhyRefused(Json::Object({{"playerId", 7}, {"gameSettings", "{}"}})), "");

    const LoggedLines log;
    // The two refusals differ in their reason, yet only the first is logged. The good third reply
    // comes after two waits of ten seconds, so 30 seconds suffice.
    _server.On(Path, {Handshake({{"playerId", "1001"}}), Handshake({{"gameSettings", "[]"}}), Handshake()});
    Launch();
    ASSERT_TRUE(RunUntil(OrvGm::IsInitialized, 30));
    EXPECT_EQ(log.CountNotices("The backend's handshake reply is refused"), 1);
    EXPECT_EQ(log.CountNotices(R"(its "playerId", "1001", is not a JSON number, whole and within 64 bits.)"), 1);
}

TEST_F(HandshakeTest, ANumberBeyondADoubleOrNestingTooDeepCostsOnlyItsOwnMember) {
    // The brackets balance, so the text is well formed and depth is the only thing wrong with it.
    const std::string tooDeep = std::string(65, '[') + std::string(65, ']');
    // A double ends near 1.8e308, so 1e400 and the 400 digits both lie beyond it. maxEnergy stands
    // between two bad members, which shows that reading goes on past the first.
    ExpectTakenWithMembers(Handshake({{"settings", R"({"served":1e400,"maxEnergy":3,"x":)" + tooDeep + "}"}}),
                           R"(,"unknown":-1E+99999,"digits":)" + std::string(400, '7') + R"(,"deep":)" + tooDeep + "}");
}

TEST_F(HandshakeTest, AServedOrStoredTextLongerThanItsMeaningAllowsIsNotTaken) {
    // Builds a well-formed list of the ids 0 to 999; its length alone makes it unacceptable, and
    // the player then counts as having no leagues.
    std::string ids = R"({"_list":[0)";
    for (int id = 1; id < 1000; ++id)
        ids += "," + std::to_string(id);
    Preferences::SetString("LeagueIds", ids + "]}");
    Preferences::SetString("PlayerRegion", std::string(9000, 'E'));
    // The letter differs from that of the stored region, so a failure tells which of the two texts
    // got through.
    Start({{"countryCode", std::string(9000, 'F')}});
    EXPECT_THAT(LastRequest(Path).FieldNames(), testing::Not(testing::Contains("leaderboards")));
    EXPECT_THAT(LastRequest(Path).Field("lbPlayerData"), testing::StartsWith(R"({"region":"NaN",)"));
    EXPECT_EQ(Game::PlayerData::Instance().PlayerRegion(), "NaN");
}

TEST_F(HandshakeTest, ARedirectToAnAddressThatOthersCanReadIsNotFollowed) {
    ScriptedServer elsewhere;
    elsewhere.On(Path, Handshake({{"playerId", 666}}));
    // The address reaches that loopback server, but is not one that counts as this machine's.
    const std::string url = elsewhere.Url();
    // Everything from the last colon on is the port, so a URL ending in ":5000" gives ":5000"
    // behind the mapped address.
    Reply redirect = Reply::RedirectTo("http://[::ffff:127.0.0.1]" + url.substr(url.rfind(':')) + Path);
    // Status 307 asks for the same method and body again, so following it would hand the request's
    // fields to the other server.
    redirect.Status = 307;
    _server.On(Path, redirect);
    Launch();
    RunSeconds(12);
    // The redirect counts as a failed attempt: one request at the start and one ten seconds later.
    EXPECT_EQ(RequestCount(Path), 2);
    EXPECT_TRUE(elsewhere.Requests(Path).empty());
    EXPECT_FALSE(OrvGm::IsInitialized());
}

TEST_F(HandshakeTest, TheFirstAttemptWaitsFiveSecondsAndTheNextTen) {
    ExpectSilence();
    _server.On(Path, Reply::Silence());
    std::vector<double> failedAt;
    OrvGm::InitializationFailed.Subscribe([&] { failedAt.push_back(Time::RealTime()); });
    Launch();
    RunSeconds(26);
    // The first attempt gives up at 5 seconds, the next starts 10 later and waits 10: 5 + 10 + 10
    // = 25. A third failure would fall at 45, well after the 26 seconds run.
    EXPECT_THAT(failedAt, ElementsAre(testing::DoubleNear(5, 0.2), testing::DoubleNear(25, 0.2)));
}

TEST_F(HandshakeTest, TheEnvelopeKeepsTheObjectOfARefusal) {
    Json result;
    EXPECT_FALSE(OrvGmHelper::GetServerResult(R"({"ServerReturnCode":3})", result));
    EXPECT_EQ(result["ServerReturnCode"], Json(3));
    // The same variable still holds the refusal's object, so a null afterwards proves that it was
    // cleared.
    for (const char* text : {"", "[0]", "{oops"}) {
        EXPECT_FALSE(OrvGmHelper::GetServerResult(text, result));
        EXPECT_TRUE(result.IsNull());
    }
}

TEST_F(HandshakeTest, PauseAndFocusAreRelayedOnlyAfterTheFirstFrame) {
    std::vector<std::string> heard;
    GameBaseController::PauseStateChanged.Subscribe(
        [&](bool paused) { heard.emplace_back(paused ? "pause" : "resume"); });
    GameBaseController::FocusStateChanged.Subscribe([&](bool) { heard.emplace_back("focus"); });
    Launch();
    // No frame has run yet, so neither of these two changes may be heard.
    Runtime().SetPaused(true);
    Runtime().SetFocused(false);
    RunSeconds(1);
    Runtime().SetPaused(false);
    Runtime().SetFocused(true);
    Runtime().SetPaused(true);
    EXPECT_THAT(heard, ElementsAre("resume", "focus", "pause"));
    EXPECT_EQ(Preferences::GetLong("LastActiveAt"), DateTime::UtcNow().Ticks);
}

TEST_F(HandshakeTest, AQualitySettingScalesTheResolutionFromHalfToWhole) {
    Screen::SetSize({540, 960});
    Start();
    GameBaseController& base = *GameBaseController::Instance();
    // The scale rises evenly from 0.5 at setting 1 to 1 at setting 10, and settings outside are
    // clamped. Setting 5 gives 0.5 + 4/18 = 0.722, and 960 times that is 693. It follows the 480
    // of setting 1, so each scale must apply to the full size, not to the last result.
    const std::pair<int, int> heights[] = {{10, 960}, {1, 480}, {5, 693}, {99, 960}, {-3, 480}};
    for (const auto& [setting, height] : heights) {
        base.OnQualitySettingsApplied(setting);
        EXPECT_EQ(Screen::Resolution().y, height) << setting;
    }
}

TEST_F(HandshakeTest, AStringThatIsNotValidUnicodeCostsOnlyItself) {
    // A name cut within a surrogate pair by a server of UTF-16 strings, and a byte of Latin-1 from an older database,
    // in a member, in a key and in the settings.
    Reply reply = Handshake({{"settings", R"({"maxEnergy":3,"motto":"Ann\ud83d","Ren)"
                                          "\xe9"
                                          R"(":1})"}});
    // The byte needs an ordinary literal, since a raw one would keep \xe9 as four characters. The
    // cut surrogate stays in a raw literal because it has to reach the reader as an escape.
    ExpectTakenWithMembers(reply, R"(,"nickname":"Ann\ud83d","Ren)"
                                  "\xe9"
                                  R"(":"Ren)"
                                  "\xe9"
                                  R"("})");
}

TEST_F(HandshakeTest, WhatTheTextsOfAReplyCarryIsHeldToOneBudget) {
    // Each text alone holds fewer values than a reply may, but not both: the game settings, read first, are taken.
    const std::string padding = ArrayText(OrvGmHelper::MostReplyValues * 3 / 5);
    Start({{"gameSettings", R"({"appStoreId":"other","padding":)" + padding + "}"},
           {"settings", R"({"maxEnergy":3,"padding":)" + padding + "}"}});

    EXPECT_EQ(Game::GameConfig::Instance().RemoteGameSettings.AppStoreId, "other");
    // Two texts of 60 % make 120 % of the budget. The second is lost whole, even its maxEnergy,
    // which stands before the padding.
    EXPECT_NE(static_cast<int>(Game::GameConfig::Instance().MaxEnergy), 3);
}

TEST_F(HandshakeTest, ATextThatSeveralModulesReadCostsTheReplyOnce) {
    // The leaderboard and the rewards both read the rewards, and the reward's own text, before the price list is read.
    // That text and the list each hold 35 % of what a reply may: both fit only when the text counts once. The reward
    // pays nothing, so that it is read but not stored.
    const std::string reward =
        R"({"mode":2,"rank":1,"soft":0,"padding":)" + ArrayText(OrvGmHelper::MostReplyValues * 7 / 20) + "}";
    const std::string records = R"([{"sourceType":1,"sourceId":5,"reward":)" + Json(reward).ToText() + "}]";
    // Counted once, the two texts take 70 % of the budget; a reward text charged a second time
    // would bring it to 105 %, and the list would be lost.
    const std::string prices = ArrayText(OrvGmHelper::MostReplyValues * 7 / 20);
    Start({{"settings", Json::Object({{"upgradeBasePriceList", prices}}).ToText()}, {"rewards", records}});

    EXPECT_EQ(Held(Game::GameConfig::Instance().UpgradeBasePriceList.Table()).Size(),
              static_cast<int>(OrvGmHelper::MostReplyValues * 7 / 20));
}

} // namespace
