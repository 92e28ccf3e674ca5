/*
 * Checks what the client posts once the handshake is through: a session report at each pause, the
 * one-time reports on attribution, push and advertising id, and the player's progress steps. The
 * one-time reports are repeated until an acceptable answer marks them as done. Progress steps wait
 * in the preferences under "playerProgress", are posted together, and leave the store when the
 * backend has answered or tracking is off.
 */
#include "backend/OrvGmReporting.h"

#include "backend/OrvGm.h"
#include "backend/progress/OrvGmPlayerProgress.h"
#include "backend/progress/PlayerProgressController.h"
#include "data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/OrvLog.h"
#include "services/ads/OrvAd.h"
#include "services/push/PushNotificationController.h"
#include "support/BackendTest.h"

using namespace Engine;
using namespace Orvanta;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

namespace {

using ReportingTest = BackendTest;

TEST_F(ReportingTest, EachPauseReportsTheSessionSinceTheLast) {
    const std::string path = "/tracker/updateSession";
    // The second spent paused gives the report time to go out before the game resumes.
    const auto pauseAfter = [this](double seconds) {
        RunSeconds(seconds);
        Runtime().SetPaused(true);
        RunSeconds(1);
        Runtime().SetPaused(false);
    };
    Start();
    OrvAd::AdStarted.Raise(AdFormat::RewardedVideo, "Default");
    // A filled banner request counts as a banner watched; the one without a fill does not.
    OrvAd::AdRequestResult.Raise(AdFormat::Banner, "Default", AdNetworkResult::Fill);
    OrvAd::AdRequestResult.Raise(AdFormat::Banner, "Default", AdNetworkResult::NoFill);
    OrvGm::Reporting().UpdateEstimatedAdRevenue(1.5f, "Interstitial");
    OrvGm::Reporting().UpdateEstimatedAdRevenue(2.25f, "Rewarded Video");
    // This format has no field in the report, so its 9.0 must show up nowhere.
    OrvGm::Reporting().UpdateEstimatedAdRevenue(9.0f, "Native");

    pauseAfter(0.3);
    EXPECT_EQ(RequestCount(path), 0) << "too short, so its ads carry over";
    pauseAfter(6.8);
    EXPECT_THAT(LastRequest(path).Fields,
                ElementsAre(Pair("playerId", "5000000001"), Pair("duration", "7"), Pair("rewardedWatched", "1"),
                            Pair("interstitialWatched", "0"), Pair("bannerWatched", "1"),
                            Pair("estRewardedRevenue", "2.25"), Pair("estInterstitialRevenue", "1.5")));
    // The counters start over after a report that was sent. Counts of zero are still written,
    // while revenues of zero are left out.
    pauseAfter(2);
    EXPECT_EQ(LastRequest(path).Body,
              "playerId=5000000001&duration=2&rewardedWatched=0&interstitialWatched=0&bannerWatched=0");
}

TEST_F(ReportingTest, TheOneTimeReportsRepeatUntilTheyGetThroughAndLogNoSecret) {
    const std::string attribution = "/tracker/updatePlayerAppsFlyerAttributes";
    const std::string push = "/tracker/updatePlayerPushAttributes";
    const std::string advertiser = "/tracker/updatePlayerAdvertiserId";
    // Each first reply fails in its own way: a return code other than 0, a body that is not JSON,
    // an HTTP error. For the advertising id the status alone decides, so its second reply may hold
    // any text.
    _server.On(attribution, {Success({{"ServerReturnCode", 2}}), Success({{"refSource", "Poster"}})});
    _server.On(push, {Reply::Ok("garbled"), Success()});
    _server.On(advertiser, {Reply::Failure(503), Reply::Ok("not read")});
    std::string log;
    // Debug mode brings the lines about these reports into the log, without which the search for
    // secrets would prove nothing.
    OrvLog::SetDebugModeOn(true);
    Log::Written.Subscribe([&](LogKind, std::string_view line) { log += line; });
    Start();

    // Setting a value only stores it. The report is started by the call or the event that follows.
    OrvPlayerData::SetConversionData(R"({"a":1})");
    OrvGm::Reporting().UpdatePlayerAttribution();
    OrvPlayerData::SetOneSignalId("id");
    OrvPlayerData::SetPushToken("secret-token");
    PushNotificationController::PushAttributesAvailable.Raise("id", "secret-token");
    OrvPlayerData::SetAdvertisingId("secret-id");
    OrvPlayerData::AdvertisingIdReceived.Raise("secret-id", true);

    // Just short of the ten-second retry, each report has been sent once and none has got through.
    RunSeconds(9.9);
    EXPECT_EQ(RequestCount(attribution) + RequestCount(push) + RequestCount(advertiser), 3);
    EXPECT_FALSE(OrvPlayerData::IsAttributionUpdated() || OrvPlayerData::PushTokenSent() ||
                 OrvPlayerData::IsAdvertisingIdUpdated());
    RunSeconds(25);
    // Two requests for each report: the retry succeeded, and the rest of the 25 seconds brought no
    // third.
    EXPECT_EQ(RequestCount(attribution) + RequestCount(push) + RequestCount(advertiser), 6);
    EXPECT_TRUE(OrvPlayerData::IsAttributionUpdated() && OrvPlayerData::PushTokenSent() &&
                OrvPlayerData::IsAdvertisingIdUpdated());

    EXPECT_EQ(LastRequest(attribution).Body, "playerId=5000000001&conversionData=%7B%22a%22%3A1%7D");
    EXPECT_EQ(LastRequest(push).Body, "playerId=5000000001&pushToken=secret-token");
    EXPECT_EQ(LastRequest(advertiser).Body, "playerId=5000000001&advertiserId=secret-id");
    EXPECT_EQ(OrvPlayerData::GetNonEmptyRefSource(), "Poster");
    // Proves that the log was written to, so that the check after it cannot pass on an empty text.
    EXPECT_THAT(log, HasSubstr("Push Attributes"));
    EXPECT_THAT(log, Not(HasSubstr("secret")));
    // The subscriber refers to the local `log`, so it has to be gone before the test returns.
    Log::Written.Clear();
}

class ProgressTest : public BackendTest {
protected:
    static constexpr const char* Path = "/tracker/updatePlayerProgress";

    // Plays one match from start to finish and leaves 0.2 seconds for a post to go out. The win is
    // counted before the match is reported as finished, and the offline test expects it under the
    // same step name as the losses before it.
    void PlayMatch(double seconds, bool won) {
        Game::PlayerProgressController::Instance().OnNewMatchStarted();
        RunSeconds(seconds);
        Game::PlayerData& player = Game::PlayerData::Instance();
        player.SetTotalWinCount(player.TotalWinCount() + (won ? 1 : 0));
        Game::PlayerProgressController::Instance().OnMatchFinished(won);
        RunSeconds(0.2);
    }
};

TEST_F(ProgressTest, StepsPlayedOfflineAreMergedStoredAndPostedTogether) {
    _server.On("/tracker/initialize", Handshake());
    _server.On(Path, Success());
    _network.Value = NetworkReachability::NotReachable;
    Launch();
    RunSeconds(3);
    // The ten seconds without focus are not play time: GameStart is expected to last 3 seconds,
    // not 13.
    Runtime().SetFocused(false);
    RunSeconds(10);
    Runtime().SetFocused(true);
    PlayMatch(2, false);
    PlayMatch(3, false);
    PlayMatch(4, true);
    // A key is the step's name followed by its status, so the two losses of L01 merge under L010,
    // with 2 + 3 = 5 seconds, and the win stays apart under L011.
    EXPECT_THAT(Preferences::GetString("playerProgress").value_or(""), HasSubstr(R"(["GameStart1","L010","L011"])"));

    _network.Value = NetworkReachability::ViaCarrierDataNetwork;
    RunSeconds(2);
    // Within two seconds of the network's return both the handshake and a single post with all the
    // steps go out.
    ASSERT_EQ(RequestCount(Path), 1);
    EXPECT_THAT(LastRequest(Path).Fields,
                ElementsAre(Pair("playerId", "5000000001"),
                            Pair("progress", R"([{"stepName":"GameStart","stepCount":1,"stepDuration":3,"status":1},)"
                                             R"({"stepName":"L01","stepCount":2,"stepDuration":5,"status":0},)"
                                             R"({"stepName":"L01","stepCount":1,"stepDuration":4,"status":1}])")));
    EXPECT_FALSE(Preferences::HasKey("playerProgress"));
}

TEST_F(ProgressTest, StoredStepsAreRetriedUntilTheBackendItselfAnswers) {
    Preferences::SetString("playerProgress",
                           R"({"_keys":["L071"],"_values":[{"stepName":"L07","stepCount":1,"status":1}]})");
    // The first three replies, among them the return code -1, leave the steps stored for another
    // try. Code 2 is a refusal too, but one from the backend itself, and it ends the retries. At
    // ten-second intervals, three requests fit into the first 25 seconds.
    _server.On(Path, {Success({{"ServerReturnCode", -1}}), Reply::Failure(502, "{}"), Reply::Ok("<html>"),
                      Success({{"ServerReturnCode", 2}})});
    Start();
    RunSeconds(25);
    EXPECT_EQ(RequestCount(Path), 3);
    EXPECT_TRUE(Preferences::HasKey("playerProgress"));
    RunSeconds(25);
    EXPECT_EQ(RequestCount(Path), 4);
    EXPECT_THAT(LastRequest(Path).Field("progress"), HasSubstr("L07"));
    EXPECT_FALSE(Preferences::HasKey("playerProgress"));
}

TEST_F(ProgressTest, AStepThatEndsDuringAPostFollowsIt) {
    // A stored text that cannot be read must not keep new steps from being posted.
    Preferences::SetString("playerProgress", "unreadable");
    _server.On(Path, Success());
    Start();
    // The post of the first step is under way when the second ends, so the second goes out in a
    // request of its own. No frame passes between start and stop, hence its duration of 0.
    for (const char* step : {"First", "Second"}) {
        OrvGm::PlayerProgress().StartProgress(step);
        OrvGm::PlayerProgress().StopProgress(step, 1);
    }
    RunSeconds(1);
    ASSERT_EQ(RequestCount(Path), 2);
    EXPECT_EQ(LastRequest(Path).Field("progress"),
              R"([{"stepName":"Second","stepCount":1,"stepDuration":0,"status":1}])");
}

TEST_F(ProgressTest, WithTrackingOffNothingIsPostedOrKept) {
    Preferences::SetString("playerProgress", R"({"_keys":["L071"],"_values":[{"stepName":"L07"}]})");
    // Empty game settings leave progress tracking off, and the steps stored earlier are then
    // dropped without being sent.
    Start({{"gameSettings", "{}"}});
    PlayMatch(1, true);
    EXPECT_EQ(RequestCount(Path), 0);
    EXPECT_FALSE(Preferences::HasKey("playerProgress"));
}

} // namespace
