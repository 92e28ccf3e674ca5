/*
 * Runs the ad layer against a scripted mediation service and a network whose state the tests set.
 * Requests and shows that OrvAd sends to the service are noted with their times, while the tests
 * raise the service's events by hand and move time on with RunSeconds. Results come back through
 * AdFinished and are gathered in _finished. AdPolicyTest puts a GameAdController on top, which
 * decides whether an interstitial may start and gives a reason. Most tests call StartAds first, so
 * that the opening requests are already out and forgotten.
 */
#include "data/PlayerData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/device/AdMediation.h"
#include "engine/device/Device.h"
#include "engine/device/Network.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "services/InternetConnectionController.h"
#include "services/ads/GameAdController.h"
#include "services/ads/OrvAd.h"
#include "support/EngineTest.h"
#include "support/RemoteSettings.h"

#include <fmt/core.h>

using namespace Engine;
using namespace Orvanta;
using testing::ElementsAre;

namespace {

/// A mediation service that answers only when the test says so, and notes each request with its time.
struct ManualMediation : AdMediation {
    bool IsInitialized() const override { return Ready; }
    // The service is ready as soon as it is initialised, so no test has to wait for it.
    void Initialize(const Configuration&) override { Ready = true; }
    void RequestBanner(const std::string& unitId, const std::string&) override { Note("request", unitId); }
    void RequestInterstitial(const std::string& unitId, const std::string&) override { Note("request", unitId); }
    void RequestRewardedVideo(const std::string& unitId, const std::string&) override { Note("request", unitId); }
    void ShowInterstitial(const std::string& unitId) override { Note("show", unitId); }
    void ShowRewardedVideo(const std::string& unitId) override { Note("show", unitId); }

    // Calls and Times grow together, but Take empties only Calls. A test that wants to index Times
    // afresh has to clear it itself.
    void Note(const char* what, const std::string& unitId) {
        Calls.push_back(fmt::format("{} {}", what, unitId));
        Times.push_back(Time::RealTime());
    }
    // Hands over the notes and leaves the list empty, so each check sees only what happened since
    // the last one.
    std::vector<std::string> Take() { return std::exchange(Calls, {}); }

    bool Ready = false;
    std::vector<std::string> Calls;
    std::vector<double> Times;
};

struct FixedNetwork : Network {
    NetworkReachability Reachability() const override { return Value; }
    // The ping answers at once and succeeds even while offline, so Value alone decides whether
    // there is a connection.
    void Ping(const std::string&, std::function<void(int)> onDone) override { onDone(5); }
    NetworkReachability Value = NetworkReachability::ViaLocalAreaNetwork;
};

// Tests pass this key to OrvAd but raise service events with the unit ids "banner", "interstitial"
// and "video", which the fixture files under it.
constexpr const char* Key = OrvAd::DefaultAdUnitKey;

class AdsTest : public EngineTest {
protected:
    AdsTest()
        : _network(InstallService<Network, FixedNetwork>()), _sdk(InstallService<AdMediation, ManualMediation>()) {
        // Both services are already installed by the initialiser list, so the connection
        // controller finds the test's network from its first check on.
        InternetConnectionController::Initialize();
        // Gives the connection controller a little over a second to take in the network's state;
        // the same wait follows when a test goes offline.
        RunSeconds(1.05);
        SceneObject& object = Scene::Create("Ads");
        _ads = &object.Add<OrvAd>();
        const auto unit = [](const char* id) {
            OrvAd::AdUnit ad;
            ad.UnitIds.Add(Key, id);
            return ad;
        };
        _ads->Android = {.Enabled = true,
                         .Banner = unit("banner"),
                         .Interstitial = unit("interstitial"),
                         .RewardedVideo = unit("video")};
        // A result is kept as two numbers in a text, in the same form that Result builds, so whole
        // sequences can be compared at once.
        OrvAd::AdFinished.Subscribe([this](AdFormat format, const std::string&, AdUserResult result) {
            _finished.push_back(fmt::format("{} {}", static_cast<int>(format), static_cast<int>(result)));
        });
    }

    /// Switches the formats on and lets the queue ask for each once.
    void StartAds(bool banner, bool interstitial, bool video) {
        _ads->EnableAds(banner, interstitial, video);
        // Three formats asked for a second apart go out at about 0, 1 and 2 s, so 3.1 s covers
        // them all.
        RunSeconds(3.1);
        _sdk.Take();
    }

    /// A rewarded video that loads, shows and closes, with or without its reward.
    void PlayVideo(bool rewarded) {
        // The video is loaded before the start, so it plays without a wait. The reward has to
        // arrive before the close, and the pause afterwards gives the result time to reach
        // _finished.
        _sdk.RewardedVideoLoaded.Raise("video");
        _ads->StartRewardedVideo("test", Key);
        _sdk.RewardedVideoShown.Raise("video");
        if (rewarded)
            _sdk.RewardedVideoReceivedReward.Raise("video", "coins", 1);
        _sdk.RewardedVideoClosed.Raise("video");
        RunSeconds(0.3);
    }

    static std::string Result(AdFormat format, AdUserResult result) {
        return fmt::format("{} {}", static_cast<int>(format), static_cast<int>(result));
    }

    FixedNetwork& _network;
    ManualMediation& _sdk;
    OrvAd* _ads = nullptr;
    std::vector<std::string> _finished;
};

TEST_F(AdsTest, TheQueueAsksForOneAdASecondAndNothingWhileOffline) {
    const double start = Time::RealTime();
    _ads->EnableAds(true, true, true);
    RunSeconds(2.5);
    // The video is asked for first and the banner last, whatever the order of the arguments to
    // EnableAds.
    EXPECT_THAT(_sdk.Take(), ElementsAre("request video", "request interstitial", "request banner"));
    ASSERT_EQ(_sdk.Times.size(), 3u);
    EXPECT_NEAR(_sdk.Times[0] - start, 0, 0.05);
    EXPECT_NEAR(_sdk.Times[1] - _sdk.Times[0], 1, 0.05);
    EXPECT_NEAR(_sdk.Times[2] - _sdk.Times[1], 1, 0.05);

    // Failures queue their retries, which wait for the connection and then go out a second apart.
    _network.Value = NetworkReachability::NotReachable;
    // The loss of connection has to be noticed before the failures come in, or their retries could
    // still go out.
    RunSeconds(1.05);
    _sdk.InterstitialFailed.Raise("interstitial", "No ads found");
    _sdk.RewardedVideoFailed.Raise("video", "timeout");
    RunSeconds(10);
    EXPECT_TRUE(_sdk.Take().empty());
    _network.Value = NetworkReachability::ViaLocalAreaNetwork;
    _sdk.Times.clear();
    RunSeconds(8);
    EXPECT_THAT(_sdk.Take(), ElementsAre("request interstitial", "request video"));
    ASSERT_EQ(_sdk.Times.size(), 2u);
    EXPECT_GE(_sdk.Times[1] - _sdk.Times[0], 5.9); // a failed video waits another 5 s before asking again
}

TEST_F(AdsTest, EachVideoPaysForItsOwnRewardAlone) {
    StartAds(false, false, true);
    // A reward before a load that arrives while the video still shows is kept.
    _sdk.RewardedVideoLoaded.Raise("video");
    _ads->StartRewardedVideo("test", Key);
    _sdk.RewardedVideoReceivedReward.Raise("video", "coins", 1);
    // This load belongs to the next video. If it wiped the reward just received, the first video
    // would end as aborted.
    _sdk.RewardedVideoLoaded.Raise("video");
    _sdk.RewardedVideoClosed.Raise("video");
    RunSeconds(0.3);
    // The next video, closed early, owes nothing for the last one's reward; after a failure to play neither.
    PlayVideo(false);
    PlayVideo(true);
    _sdk.RewardedVideoLoaded.Raise("video");
    _ads->StartRewardedVideo("test", Key);
    _sdk.RewardedVideoFailedToPlay.Raise("video", "broken");
    // Four videos give four results in order: rewarded, closed early, rewarded, failed to play. A
    // reward carried over would turn the second into a watched one.
    EXPECT_THAT(_finished, ElementsAre(Result(AdFormat::RewardedVideo, AdUserResult::Watched),
                                       Result(AdFormat::RewardedVideo, AdUserResult::Aborted),
                                       Result(AdFormat::RewardedVideo, AdUserResult::Watched),
                                       Result(AdFormat::RewardedVideo, AdUserResult::Error)));
}

TEST_F(AdsTest, AWaitForALoadingVideoEndsOnceAndALateFillPlaysNothing) {
    StartAds(false, false, true);
    ASSERT_TRUE(_ads->IsRewardedVideoCaching(Key));

    // Two starts share one wait, which gives up after 5 s even with no loading overlay on screen.
    _ads->StartRewardedVideo("first", Key);
    // The second start comes 1 s into the wait, and the check at 5.1 s. A wait begun anew would
    // end only at 6 s, and two separate waits would in the end give two results, which the size
    // check further down rules out.
    RunSeconds(1);
    _ads->StartRewardedVideo("second", Key);
    RunSeconds(4.1);
    EXPECT_THAT(_finished, ElementsAre(Result(AdFormat::RewardedVideo, AdUserResult::NotAvailable)));
    // The fill comes after the wait has ended: the video becomes ready, but no show call may
    // follow, as the player has already been told that there is none.
    _sdk.RewardedVideoLoaded.Raise("video");
    RunSeconds(6);
    EXPECT_TRUE(_sdk.Take().empty());
    EXPECT_EQ(_finished.size(), 1u);
    EXPECT_TRUE(_ads->IsRewardedVideoReady(Key));

    // A fill within the wait shows the video at once, and the timer says nothing afterwards.
    _ads->StartRewardedVideo("ready", Key);
    _sdk.RewardedVideoShown.Raise("video");
    _sdk.RewardedVideoClosed.Raise("video");
    // Lets the request for the next video go out, so that one is loading again for the last part.
    RunSeconds(1.5);
    _sdk.Take();
    _finished.clear();
    ASSERT_TRUE(_ads->IsRewardedVideoCaching(Key));
    _ads->StartRewardedVideo("third", Key);
    // The fill comes 2 s into the wait. Six more seconds go well past the 5 s limit, so a timer
    // left running would add a result; the video is never closed here, so the list must stay
    // empty.
    RunSeconds(2);
    _sdk.RewardedVideoLoaded.Raise("video");
    RunSeconds(6);
    EXPECT_THAT(_sdk.Take(), ElementsAre("show video"));
    EXPECT_TRUE(_finished.empty());
}

TEST_F(AdsTest, AVideoThatCannotBeAskedForStillEndsItsWait) {
    StartAds(false, false, true);
    // With the video format removed there is nothing to load, and the answer comes within the call
    // itself, as no time passes before the check.
    _ads->RemoveAds(false, false, true);
    _ads->StartRewardedVideo("test", Key);
    EXPECT_THAT(_finished, ElementsAre(Result(AdFormat::RewardedVideo, AdUserResult::NotAvailable)));
}

TEST_F(AdsTest, WithoutAPhonesServiceAVideoWithABadConnectionEndsOnce) {
    // A platform that is neither of the phones leads OrvAd to its editor settings, the simulated
    // bad connection among them.
    struct Desktop : Device {
        DevicePlatform Platform() const override { return DevicePlatform::Other; }
    };
    InstallService<Device, Desktop>();
    StartAds(false, false, true);

    // The connection comes back within the wait: the video then plays as a desktop plays it, watched.
    _ads->BadConnectionInEditor = true;
    // Three seconds lie within the 5 s wait, so the video still plays.
    _ads->AvailableAfterInEditor = 3;
    _ads->StartRewardedVideo("early", Key);
    RunSeconds(8);
    EXPECT_THAT(_finished, ElementsAre(Result(AdFormat::RewardedVideo, AdUserResult::Watched)));

    // It comes back after the wait has given up: the wait's answer stands alone.
    _finished.clear();
    _ads->BadConnectionInEditor = true;
    // Seven seconds lie beyond the 5 s wait, which has answered by then. Running for 10 s takes in
    // the return of the connection, which must not add a second result.
    _ads->AvailableAfterInEditor = 7;
    _ads->StartRewardedVideo("late", Key);
    RunSeconds(10);
    EXPECT_THAT(_finished, ElementsAre(Result(AdFormat::RewardedVideo, AdUserResult::NotAvailable)));
    // The simulated fault clears itself once the connection is back.
    EXPECT_FALSE(_ads->BadConnectionInEditor);
}

TEST_F(AdsTest, AnswersForAUnitOfNoKeyAreIgnored) {
    StartAds(true, true, true);
    std::vector<std::string> results;
    OrvAd::AdRequestResult.Subscribe(
        [&](AdFormat, const std::string& key, AdNetworkResult) { results.push_back(key); });
    _sdk.RewardedVideoLoaded.Raise("stranger");
    _sdk.InterstitialLoaded.Raise("stranger");
    _sdk.BannerFailed.Raise("stranger", "No ads found");
    _sdk.RewardedVideoClosed.Raise("stranger");
    _sdk.RewardedVideoFailedToPlay.Raise("stranger", "broken");
    // This is longer than the longest banner delay of 30 s, so a retry wrongly queued for the
    // unknown unit would have gone out by now.
    RunSeconds(35);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(_finished.empty());
    EXPECT_FALSE(_ads->IsAdUnitReady("stranger"));
    EXPECT_TRUE(_sdk.Take().empty());
    // The game's own units are as they were: still loading.
    EXPECT_TRUE(_ads->IsRewardedVideoCaching(Key) && _ads->IsInterstitialCaching(Key) && _ads->IsBannerCaching(Key));
}

TEST_F(AdsTest, BannerRetriesWaitLongerAfterEachFailure) {
    StartAds(true, false, false);
    // Each retry is queued after its delay and goes out at the queue's next step, within a second.
    for (const double delay : {10, 15, 20, 25, 30, 30}) {
        const double failedAt = Time::RealTime();
        _sdk.BannerFailed.Raise("banner", "No ads found");
        // Waits for the next request, so the list must be empty at this point; the Take at the end
        // of each turn sees to that. The limit of 40 s leaves room for the longest delay.
        ASSERT_TRUE(RunUntil([&] { return !_sdk.Calls.empty(); }, 40));
        const double gap = Time::RealTime() - failedAt;
        // For a delay of 10 s the request has to come between 9.98 and 11.05 s after the failure.
        EXPECT_GE(gap, delay - 0.02);
        EXPECT_LE(gap, delay + 1.05);
        _sdk.Take();
    }
    // A loaded banner puts the delay back to 5 s, one step below the 10 s of the first retry.
    _sdk.BannerLoaded.Raise("banner", 50);
    EXPECT_EQ(_ads->BannerRequestDelay(), 5);
}

// The policy

class AdPolicyTest : public AdsTest {
protected:
    AdPolicyTest() {
        _policy = &_ads->Owner().Add<Game::GameAdController>();
        // The base fixture has already created _ads. The policy is given it before any frame runs,
        // so its first update finds it set.
        _policy->Ads = _ads;
        RunFrames(2);
        _sdk.Take();
    }

    bool AskForInterstitial() { return _policy->StartAd(AdFormat::Interstitial, ""); }
    // The reason for the last answer, which tells refusals apart when StartAd returns false.
    // Within this class the name hides the two-argument Result of AdsTest.
    const std::string& Result() const { return _policy->LastStartInterstitialResult(); }

    Game::GameAdController* _policy = nullptr;
};

TEST_F(AdPolicyTest, TheStoredTimeReadsBackAndAnUnreadableOneCountsAsNow) {
    const DateTime later = DateTime::UtcNow() + TimeSpan::FromSeconds(3600);
    AdController::SetNextTimeInterstitialWillBeWatched(later);
    // Both times are compared as formatted text, so fractions of a second that the text does not
    // carry cannot make them differ.
    EXPECT_EQ(AdController::FormatGeneral(AdController::NextTimeInterstitialWillBeWatched()),
              AdController::FormatGeneral(later));
    // Besides plain non-dates, the list has a day, a month and an hour out of range, and a valid
    // time with text after it, so reading only the beginning is not enough.
    for (const char* text : {"", "soon", "02/30/2030 10:00:00", "13/01/2030 10:00:00", "01/02/2030 25:00:00",
                             "01/02/2030 10:00:00 and more"}) {
        Preferences::SetString(AdController::NextInterstitialKey, text);
        EXPECT_EQ(AdController::NextTimeInterstitialWillBeWatched(), DateTime::UtcNow()) << text;
        // No ad has loaded, so the request may well fail; only the cooldown is ruled out as the
        // reason.
        EXPECT_TRUE(AskForInterstitial() || Result() != "OnCooldown") << text;
    }
}

TEST_F(AdPolicyTest, AWatchedInterstitialCountsTwiceAndStartsTheCooldown) {
    StartAds(true, true, true);
    Preferences::SetString(AdController::NextInterstitialKey, "");
    _sdk.InterstitialLoaded.Raise("interstitial");
    Game::PlayerData& player = Game::PlayerData::Instance();
    ASSERT_EQ(player.TotalInterstitialCount(), 0);

    ASSERT_TRUE(AskForInterstitial());
    EXPECT_EQ(Result(), "AdStarted");
    RunFrames(2);
    EXPECT_THAT(_sdk.Take(), ElementsAre("show interstitial"));
    _sdk.InterstitialShown.Raise("interstitial");
    _sdk.InterstitialDismissed.Raise("interstitial");
    // The start counts one and the finished ad another.
    EXPECT_EQ(player.TotalInterstitialCount(), 2);

    // Another is ready a second later, but the cooldown of 20 s holds it back, and a refusal counts nothing.
    RunSeconds(1.5);
    _sdk.InterstitialLoaded.Raise("interstitial");
    EXPECT_FALSE(AskForInterstitial());
    EXPECT_EQ(Result(), "OnCooldown");
    // With the 1.5 s above this makes 18.5 s, still within the cooldown; the 2 s that follow bring
    // it to 20.5 s, just past it.
    RunSeconds(17);
    EXPECT_FALSE(AskForInterstitial());
    EXPECT_EQ(player.TotalInterstitialCount(), 2);
    RunSeconds(2);
    EXPECT_TRUE(AskForInterstitial());
    RunFrames(2);
    // The ad is dismissed without a shown event this time and still adds two, so the count does
    // not depend on that event.
    _sdk.InterstitialDismissed.Raise("interstitial");
    EXPECT_EQ(player.TotalInterstitialCount(), 4);

    // The fifth request gives its turn to the rating prompt, which starts the cooldown as well.
    RunSeconds(21);
    // The count stands at 4, so this request is the fifth. It returns false although the cooldown
    // is over, because the prompt takes the place of the ad.
    EXPECT_FALSE(AskForInterstitial());
    EXPECT_EQ(Result(), "RateUs");
    RunFrames(2);
    EXPECT_TRUE(Game::PlayerData::Instance().RateUsShown());
    EXPECT_FALSE(AskForInterstitial());
    EXPECT_EQ(Result(), "OnCooldown");

    // One that cannot start counts once.
    RunSeconds(21);
    // No interstitial has loaded since the last one, so the start fails.
    EXPECT_FALSE(AskForInterstitial());
    EXPECT_EQ(Result(), "AdFailed");
    // From 4, the turn given to the rating prompt adds one and the failed start another, while the
    // refusal on cooldown adds none.
    EXPECT_EQ(player.TotalInterstitialCount(), 6);
}

TEST_F(AdPolicyTest, SpecialOffersTakeTheirTurnAndAnIntervalOfZeroMatchesOnlyNoPlays) {
    StartAds(true, true, true);
    UseRemoteSettings(R"({"spEnabled": true, "spInterstitialEnabled": true, "xmasCostumeActive": true,
                          "rateUsTotalPlayCount": 0, "spInterval": 0})");
    Game::PlayerData& player = Game::PlayerData::Instance();
    struct Case {
        int Plays;
        bool Offered;
    };
    // A remainder by zero is undefined in C++, so an interval of zero needs a rule of its own: 0
    // plays match, 1 and 3 do not.
    for (const auto& [plays, offered] : {Case{0, true}, Case{1, false}, Case{3, false}}) {
        // The stored time is reset in each turn, so that a cooldown begun by the turn before
        // cannot answer in place of the offer.
        Preferences::SetString(AdController::NextInterstitialKey, "");
        player.SetTotalPlayCount(plays);
        EXPECT_FALSE(AskForInterstitial());
        // Without an offer the request goes on to the interstitial, which fails because none was
        // ever loaded.
        EXPECT_EQ(Result(), offered ? "SantaPack" : "AdFailed") << plays;
    }
    UseRemoteSettings(R"({"spEnabled": true, "spInterstitialEnabled": true, "xmasCostumeActive": true,
                          "rateUsTotalPlayCount": 0, "spInterval": 3})");
    // With an interval of 3 the offer comes at multiples of it: 3 and 6 plays match, 4 does not.
    for (const auto& [plays, offered] : {Case{3, true}, Case{4, false}, Case{6, true}}) {
        Preferences::SetString(AdController::NextInterstitialKey, "");
        player.SetTotalPlayCount(plays);
        EXPECT_FALSE(AskForInterstitial());
        EXPECT_EQ(Result(), offered ? "SantaPack" : "AdFailed") << plays;
    }
    // One offer from the first loop, at 0 plays, and two from the second, at 3 and 6.
    EXPECT_EQ(player.SpecialOfferDisplayCount(), 3);
}

} // namespace
