/*
 * Checks what the game reports to the attribution service and to the social SDK, by installing
 * recorders that turn reported events into strings for comparison. An event raised through the
 * analytics controllers goes straight to the attribution recorder, while its social copy is held
 * until that SDK has started. Conversion data takes the other way: a test feeds it to the listener
 * the attribution recorder kept, then looks at the stored data and at the result of the deeplink
 * check. A second fixture adds a backend, because the events of the tracking prompt wait for its
 * handshake. Recorders gather events for the whole of a test, so tests with several cases clear
 * them in between.
 */
#include "backend/OrvGm.h"
#include "data/PlayerData.h"
#include "engine/device/Attribution.h"
#include "engine/device/Device.h"
#include "engine/device/SocialSdk.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/FacebookController.h"
#include "services/attribution/ZubGMAppsFlyerController.h"
#include "services/consent/ZubGmIDFAController.h"
#include "support/BackendTest.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <fmt/core.h>

using namespace Engine;
using namespace Orvanta;
using Game::AnalyticsController;
using Game::ZubGMAppsFlyerController;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the success flag apart from the completion callback, so a test can finish the start with
// Ready still false and so play a failed start.
struct RecordingSocial : SocialSdk {
    bool IsInitialized() const override { return Ready; }
    // The callback is only stored; activation therefore happens at the moment a test calls Done,
    // after it has set Ready.
    void Init(std::function<void()> done, std::function<void(bool)> /*gameShown*/) override { Done = std::move(done); }
    void LogAppEvent(const std::string& name, std::optional<float> value, const Json& parameters) override {
        // A missing value is written as -1, so the 1 in the expected strings shows that a value
        // was really passed.
        Events.push_back(fmt::format("{} {} {}", name, value.value_or(-1), parameters.ToText()));
    }
    void LogPurchase(float amount, const std::string& currency, const Json& parameters) override {
        Purchases.push_back(fmt::format("{} {} {}", amount, currency, parameters.ToText()));
    }

    bool Ready = false;
    std::function<void()> Done;
    std::vector<std::string> Events, Purchases;
};

// Holds on to the listener given at Init, which lets a test deliver conversion data whenever it
// likes.
struct RecordingAttribution : Attribution {
    void Init(const std::string& /*devKey*/, const std::string& /*appId*/, Listener listener) override {
        Heard = std::move(listener);
    }
    // This id turns up as appsFlyerId in the stored conversion data when the data brings none of
    // its own.
    std::string DeviceId() const override { return "af-device"; }
    void SendEvent(const std::string& name, const Json& values) override {
        // Tells absent values from an empty object: the checkout event expects "null", a screen
        // event "{}".
        Events.push_back(name + " " + (values.IsNull() ? "null" : values.ToText()));
    }

    Listener Heard;
    std::vector<std::string> Events;
};

/// Writes decimals with a comma.
struct GermanPhone : Device {
    // Brings out which numbers follow the phone's language: the coin value 12.5 becomes "12,5",
    // while the revenue of a purchase stays "1.393" with a point.
    std::string Locale() const override { return "de_DE"; }
};

class AnalyticsTest : public EngineTest {
protected:
    // The recorders and the phone are installed before the controller is created, so that it meets
    // them and not the services they replace.
    AnalyticsTest()
        : _social(InstallService<SocialSdk, RecordingSocial>()),
          _attribution(InstallService<Attribution, RecordingAttribution>()) {
        InstallService<Device, GermanPhone>();
        _controller = &Scene::Create("Attribution").Add<ZubGMAppsFlyerController>();
        _controller->DeeplinkCheckCompleted.Subscribe([this](bool found) { _checks.push_back(found); });
        // The controller has handed over its listener by the end of this frame; tests call Heard
        // directly without running another.
        RunFrames(1);
    }

    RecordingSocial& _social;
    RecordingAttribution& _attribution;
    ZubGMAppsFlyerController* _controller = nullptr;
    // One entry for each completed deeplink check, so an empty list means that no check came to an
    // end.
    std::vector<bool> _checks;
};

// A bucket ends on a multiple of five and includes it: 5 falls in "1-5" and 7 in "6-10". By the
// same rule 0 gives "-4-0". The maximum itself still has a bucket, so 50 of 50 is "46-50" and only
// 51 becomes ">50".
TEST(AnalyticsCategories, BucketsOfFiveUpToTheMaximum) {
    const struct {
        int Value, Max;
        const char* Label;
    } cases[] = {{7, 50, "6-10"}, {5, 50, "1-5"},  {50, 50, "46-50"},
                 {51, 50, ">50"}, {0, 90, "-4-0"}, {45, 90, "41-45"}};
    for (const auto& [value, max, label] : cases)
        EXPECT_EQ(OrvAnalyticsController::Categorize(value, max, 5), label) << value;
}

TEST_F(AnalyticsTest, TheAttributionCopyGoesAtOnceInTextAndTheSocialEventsWaitForActivationInOrder) {
    // One parameter bears the name of the event itself. The attribution copy leaves it out, while
    // the social copy keeps it.
    OrvAnalyticsController::Report(
        "Payment Initialized",
        {{"Type", EnumMember{"Consumable"}}, {"Payment Initialized", "kept back"}, {"coin", 12.5f}, {"league", 3}});
    OrvAnalyticsController::Report("ShopScreen");
    // Values are turned into text for this service, so 3 arrives as "3"; the social copy further
    // down keeps 12.5 and 3 as numbers.
    EXPECT_THAT(
        _attribution.Events,
        ElementsAre(R"(Payment Initialized {"Type":"Consumable","coin":"12,5","league":"3"})", "ShopScreen {}"));
    EXPECT_THAT(_social.Events, IsEmpty());

    // Initialising only starts the SDK. Activation needs both the callback and a true
    // IsInitialized, hence Ready is set before Done is called.
    FacebookController::Initialize();
    EXPECT_FALSE(FacebookController::IsActivated());
    _social.Ready = true;
    _social.Done();
    // Reported after activation, it must come behind the two events that waited, which shows that
    // the queue was emptied first.
    OrvAnalyticsController::Report("UpgradeScreen");
    EXPECT_THAT(_social.Events, ElementsAre(R"(Payment Initialized 1 {"Type":"Consumable","Payment Initialized":)"
                                            R"("kept back","coin":12.5,"league":3})",
                                            "ShopScreen 1 {}", "UpgradeScreen 1 {}"));
}

// Done is called while Ready is false. The end of the start alone must not release the queue, and
// the attribution copy does not depend on it.
TEST_F(AnalyticsTest, AFailedSocialStartKeepsTheEventsWaiting) {
    FacebookController::Initialize();
    _social.Done();
    OrvAnalyticsController::Report("ShopScreen");
    EXPECT_FALSE(FacebookController::IsActivated());
    EXPECT_THAT(_social.Events, IsEmpty());
    EXPECT_THAT(_attribution.Events, ElementsAre("ShopScreen {}"));
}

TEST_F(AnalyticsTest, AdEventsNameTheFormatAndTheResult) {
    AnalyticsController& analytics = AnalyticsController::Instance();
    // Nine calls lead to five events, and their order tells which call made which. BannerWatched
    // comes after RewardedVideoWatched, so it stems from the filled banner request and not from
    // the finished banner, which was raised first. The aborted and the filled interstitial report
    // nothing; only its start does.
    analytics.OnAdFinished(AdFormat::Banner, "", AdUserResult::Watched);
    analytics.OnAdFinished(AdFormat::Interstitial, "", AdUserResult::Aborted);
    analytics.OnAdFinished(AdFormat::RewardedVideo, "", AdUserResult::Watched);
    analytics.OnAdRequestResult(AdFormat::Banner, "", AdNetworkResult::Fill);
    analytics.OnAdRequestResult(AdFormat::Interstitial, "", AdNetworkResult::Fill);
    analytics.OnRewardedVideoFinished("", AdUserResult::Watched);
    analytics.OnRewardedVideoFinished("Revive", AdUserResult::Aborted);
    analytics.OnAdStarted(AdFormat::Interstitial, "");
    // Of the two numbers only the 7 is reported, as the quality; the 58 does not appear in the
    // event.
    analytics.OnTuningCompleted(7, 58, OrvGmLiveTune::LiveTuneSource::Remote);
    EXPECT_THAT(_attribution.Events,
                ElementsAre("RewardedVideoWatched {}", "BannerWatched {}",
                            R"(RewardedVideoDetails {"Reason":"Revive","Result":"Aborted"})", "InterstitialShow {}",
                            R"(LiveTuneComplete {"quality":"7","source":"Remote"})"));
}

// Of all the views only the two shops, the leaderboard and both player cards report their opening. The card without
// upgrades opens only in a game that has none, so it is shown here.
TEST_F(AnalyticsTest, OnlyTheShopsTheLeaderboardAndThePlayerCardsReportTheirOpening) {
    AnalyticsController& analytics = AnalyticsController::Instance();
    // The handler counts as well as the name: "LeaderboardPopup" is reported when opened as a
    // popup, but not when the same name comes through the panel handler.
    const struct {
        void (AnalyticsController::*Opened)(const std::string&);
        const char* ContentType;
        const char* Event; ///< Null for none.
    } cases[] = {
        {&AnalyticsController::OnPanelOpened, "CustomizationPanel", "ShopScreen {}"},
        {&AnalyticsController::OnPanelOpened, "UpgradePanel", "UpgradeScreen {}"},
        {&AnalyticsController::OnPanelOpened, "MainMenuPanel", nullptr},
        {&AnalyticsController::OnPanelOpened, "LeaderboardPopup", nullptr},
        {&AnalyticsController::OnPopupOpened, "LeaderboardPopup", "LeaderboardScreen {}"},
        {&AnalyticsController::OnPopupOpened, "LootBoxPopup", nullptr},
        {&AnalyticsController::OnOverlayOpened, "PlayerInfoOverlay", "ProfileScreen {}"},
        {&AnalyticsController::OnOverlayOpened, "PlayerInfoUpgradesOverlay", "ProfileScreen {}"},
        {&AnalyticsController::OnOverlayOpened, "LoadingOverlay", nullptr},
    };
    for (const auto& [opened, contentType, event] : cases) {
        // Without this the events of earlier cases would still be in the list and the exact
        // comparison would fail.
        _attribution.Events.clear();
        (analytics.*opened)(contentType);
        if (event)
            EXPECT_THAT(_attribution.Events, ElementsAre(event)) << contentType;
        else
            EXPECT_THAT(_attribution.Events, IsEmpty()) << contentType;
    }
}

// The attribution service is told 1.99 * 0.7 = 1.393 as revenue, whereas the social SDK gets the
// full 1.99.
TEST_F(AnalyticsTest, APurchaseThePlayerMadeIsLoggedWithSeventyPercentOfItsPrice) {
    IapController::LocalProduct product;
    product.Product = {.Id = "velotrix_coinpack1"};
    product.Metadata = {.LocalizedPrice = 1.99f,
                        .IsoCurrencyCode = "EUR",
                        .LocalizedTitle = "Coins",
                        .LocalizedDescription = "A few coins"};
    product.TransactionId = "T1";
    // Connects the controller to the purchase events raised below. Whatever it reports while doing
    // so is cleared, so the list holds the purchase alone.
    AnalyticsController::Instance().Initialize();
    _attribution.Events.clear();
    IapController::PurchaseItemStarted.Raise(product.Product);
    // The flag says whether the player made this purchase. With false nothing is logged, so just
    // one af_purchase is expected from the two raises.
    IapController::PurchaseItemSuccessful.Raise(product, false);
    IapController::PurchaseItemSuccessful.Raise(product, true);
    EXPECT_THAT(_attribution.Events,
                ElementsAre("af_initiated_checkout null",
                            R"(Payment Initialized {"Type":"Consumable","Source":"Organic"})",
                            R"(af_purchase {"af_content_id":"velotrix_coinpack1","af_revenue":"1.393","af_currency":)"
                            R"("EUR","Product Title":"Coins","af_description":"A few coins","af_receipt_id":"T1",)"
                            R"("Source":"Organic"})"));
    EXPECT_THAT(_social.Purchases,
                ElementsAre(R"(1.99 EUR {"Content ID":"velotrix_coinpack1","Product Title":"Coins","Description":)"
                            R"("A few coins","Transaction Identifier":"T1","Source":"Organic"})"));
}

TEST_F(AnalyticsTest, ConversionDataIsKeptOnTheFirstLaunchWithoutTheExcludedFields) {
    // Storing and finding are separate results. The first case loses its excluded fields and gains
    // the device id. The second is no first launch, so nothing is stored, yet its status still
    // counts as found. The third has no status and is not found, but is stored with the id it
    // brought.
    const struct {
        const char* Data;
        const char* Stored;
        bool Found;
    } cases[] = {
        {R"({"af_status":"Organic","is_first_launch":true,"install_time":"x","af_message":"organic","iscache":false})",
         R"({"af_status":"Organic","appsFlyerId":"af-device"})", true},
        {R"({"af_status":"Non-organic","media_source":"ads","is_first_launch":false,"af_cpi":"1"})", "", true},
        {R"({"is_first_launch":true,"appsFlyerId":"own"})", R"({"appsFlyerId":"own"})", false},
    };
    for (const auto& [data, stored, found] : cases) {
        // Resets what the case before stored, since a launch that is not the first leaves the
        // stored data as it was.
        OrvPlayerData::SetConversionData("");
        _checks.clear();
        _attribution.Heard.ConversionDataSuccess(data);
        EXPECT_EQ(OrvPlayerData::ConversionData(), stored) << data;
        EXPECT_THAT(_checks, ElementsAre(found)) << data;
        EXPECT_TRUE(_controller->IsDeeplinkCheckCompleted());
    }
    // Reads the state left by the last case, the one without a status, so the order of the cases
    // matters here.
    EXPECT_TRUE(_controller->IsDeeplinkSession()) << "an unknown status is no organic install";
}

TEST_F(AnalyticsTest, ConversionDataThatCannotBeReadCountsAsAFailure) {
    // The first text breaks off in the middle of an object. The second is valid JSON but an array,
    // which has no fields to read and is refused just the same.
    for (const char* data : {R"({"af_status": "Organic", )", "[1, 2]", ""}) {
        _attribution.Heard.ConversionDataSuccess(data);
        EXPECT_THAT(_checks, IsEmpty()) << data;
        EXPECT_FALSE(_controller->IsDeeplinkCheckCompleted());
        EXPECT_EQ(OrvPlayerData::ConversionData(), "");
    }
}

class ConsentReportTest : public BackendTest {
protected:
    // Installed as the fixture is built, so the recorder is in place before a test launches the
    // game.
    RecordingAttribution& _attribution = InstallService<Attribution, RecordingAttribution>();

    // Picks out the events of the prompt, so that other events of the launch cannot disturb the
    // exact comparisons.
    std::vector<std::string> ConsentEvents() const {
        std::vector<std::string> events;
        std::ranges::copy_if(_attribution.Events, std::back_inserter(events),
                             [](const std::string& event) { return event.starts_with("ATTNativeOverlay"); });
        return events;
    }
};

// The events of the phone's own tracking prompt wait for the backend, which tells the A/B test that they carry, and
// each carries the prompt last shown.
TEST_F(ConsentReportTest, ThePlatformPromptsEventsWaitForTheBackendAndCarryTheAbTest) {
    // The answer must be registered before the launch; the test numbers 3 and 2 in it come back as
    // text in the events.
    _server.On("/tracker/initialize", Handshake({{"abTestId", 3}, {"abTestGroup", 2}}));
    Launch();
    Scene::Create("Attribution").Add<ZubGMAppsFlyerController>();
    RunFrames(1);
    ZubGmIDFAController::IDFANativeUiAuthorizationInitiated.Raise(true, true, 1);
    // A change of status brings no details of the prompt. The AtStart, IsInitial and Count
    // expected with "Denied" are those of the prompt raised just before.
    ZubGmIDFAController::AuthorizationStatusChanged.Raise(IDFAAuthorizationStatus::Denied);
    EXPECT_THAT(ConsentEvents(), IsEmpty());

    ASSERT_TRUE(RunUntil(OrvGm::IsInitialized));
    const std::string prompt = R"("AtStart":"True","IsInitial":"True","Count":"1"})";
    EXPECT_THAT(ConsentEvents(),
                ElementsAre(R"(ATTNativeOverlay {"AbTestId":"3","AbTestGroup":"2","Result":"Initiated",)" + prompt,
                            R"(ATTNativeOverlay {"AbTestId":"3","AbTestGroup":"2","Result":"Denied",)" + prompt));

    // With the backend ready the event goes out within the call, as no frame runs before the
    // check. It carries the details of this prompt, not of the first.
    ZubGmIDFAController::IDFANativeUiAuthorizationInitiated.Raise(false, false, 4);
    EXPECT_THAT(ConsentEvents().back(), R"(ATTNativeOverlay {"AbTestId":"3","AbTestGroup":"2","Result":"Initiated",)"
                                        R"("AtStart":"False","IsInitial":"False","Count":"4"})");
}

} // namespace
