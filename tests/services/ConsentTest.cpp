/*
 * Checks when the consent controller asks for permission to track, and that the continuation
 * passed to it runs exactly once for each request. The continuation runs at once when there is
 * nothing to ask; otherwise it waits for the platform's answer or for ExecuteCallback, which ends
 * the game's own pre-prompt. Most of the outcome is read from preferences and from the events the
 * controller raises. Controller and preferences keep their state between cases, so the test with a
 * table resets what it depends on.
 */
#include "data/PlayerData.h"
#include "engine/device/TrackingConsent.h"
#include "engine/storage/Preferences.h"
#include "services/consent/ZubGmIDFAController.h"
#include "support/EngineTest.h"
#include "support/RemoteSettings.h"

using namespace Engine;
using namespace Orvanta;

namespace {

/// A platform that asks, and answers when the test says so.
struct AskingPlatform : TrackingConsent {
    bool HasPrompt() const override { return true; }
    // Reports the last answer given, so the controller finds the question settled when it looks
    // again.
    Status CurrentStatus() const override { return Remembered; }
    void RequestAuthorization(AnswerCallback onAnswer) override {
        ++Requests;
        Pending = std::move(onAnswer);
    }
    // Call it only while a request is pending. The status is stored before the callback runs, so
    // code that reads it from there sees the new one. Pending is emptied first too, so a request
    // made by the callback would not be wiped out.
    void Answer(Status status) {
        Remembered = status;
        std::exchange(Pending, nullptr)(status);
    }

    Status Remembered = Status::NotDetermined;
    int Requests = 0;
    AnswerCallback Pending;
};

using ConsentTest = EngineTest;

TEST_F(ConsentTest, WithoutAPlatformPromptTheContinuationRunsAtOnceAndNothingIsWritten) {
    ZubGmIDFAController::Initialize();
    int ran = 0;
    ZubGmIDFAController::TryToInitiateAuthorization(false, false, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    // The continuation was used up by the request, so running it again must do nothing.
    ZubGmIDFAController::ExecuteCallback();
    EXPECT_EQ(ran, 1) << "the continuation runs once";
    EXPECT_FALSE(Preferences::HasKey("idfaAuthorizationRequested"));
    EXPECT_FALSE(Preferences::HasKey("idfaAuthorizationTotalTryCount"));
    // A platform without a prompt gives NotNecessary; one that has yet to ask gives NotDetermined,
    // as a later test shows.
    EXPECT_EQ(ZubGmIDFAController::IDFAAuthorizationStatus(), IDFAAuthorizationStatus::NotNecessary);
}

TEST_F(ConsentTest, TheRequestIsStoredOnceWithoutThePrePrompt) {
    ZubGmIDFAController::Initialize();
    ZubGmIDFAController::TriggerRequestAuthorization(true, true);
    EXPECT_EQ(Preferences::GetInt("idfaAuthorizationRequested"), 1);
    int initiated = 0;
    // Subscribed after the first trigger, so the counter covers the second one only.
    ZubGmIDFAController::IDFACustomUiAuthorizationInitiated.Subscribe([&](bool, bool) { ++initiated; });
    ZubGmIDFAController::TriggerRequestAuthorization(false, false);
    EXPECT_EQ(initiated, 0) << "the pre-prompt is off by default";
}

TEST_F(ConsentTest, WhereThePlatformAsksTheContinuationWaitsForTheAnswerWhichIsGivenOnce) {
    AskingPlatform& platform = InstallService<TrackingConsent, AskingPlatform>();
    ZubGmIDFAController::Initialize();
    EXPECT_EQ(ZubGmIDFAController::IDFAAuthorizationStatus(), IDFAAuthorizationStatus::NotDetermined);
    // Collects the running number of each native prompt. It ends as a single 1, since the request
    // made in the meantime brought up no prompt of its own.
    std::vector<int> native;
    ZubGmIDFAController::IDFANativeUiAuthorizationInitiated.Subscribe(
        [&](bool, bool, int count) { native.push_back(count); });
    std::vector<IDFAAuthorizationStatus> changes;
    ZubGmIDFAController::AuthorizationStatusChanged.Subscribe(
        [&](IDFAAuthorizationStatus status) { changes.push_back(status); });

    int ran = 0;
    ZubGmIDFAController::TryToInitiateAuthorization(true, true, [&] { ++ran; });
    EXPECT_EQ(platform.Requests, 1);
    EXPECT_EQ(ran, 0) << "the player has not answered";
    EXPECT_TRUE(ZubGmIDFAController::IsRequestInProgress());
    int other = 0;
    // Its continuation must not replace the one still waiting: the answer below has to run the
    // first.
    ZubGmIDFAController::TryToInitiateAuthorization(true, false, [&] { ++other; });
    EXPECT_EQ(other, 1) << "a second request meanwhile goes straight on";
    EXPECT_EQ(platform.Requests, 1);

    platform.Answer(TrackingConsent::Status::Denied);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(changes, std::vector{IDFAAuthorizationStatus::Denied});
    EXPECT_EQ(native, std::vector{1});
    EXPECT_EQ(ZubGmIDFAController::IDFAAuthorizationStatus(), IDFAAuthorizationStatus::Denied);
    EXPECT_EQ(Preferences::GetInt("idfaAuthorizationRequested"), 1);

    // Once answered, nothing more is asked.
    ZubGmIDFAController::TryToInitiateAuthorization(true, true, [&] { ++ran; });
    // The count goes from 1 to 2 without a new answer, because a settled status lets the
    // continuation run straight away.
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(platform.Requests, 1);
}

// The pre-prompt is due at the threshold and then at steps of the interval: threshold 3 with
// interval 2 gives 3, 5, 7 and 9. An interval of 0 means that it comes once, at the threshold, and
// with the feature disabled it does not come at all.
TEST_F(ConsentTest, AfterMatchesThePrePromptComesAtTheThresholdAndThenEveryIntervalth) {
    InstallService<TrackingConsent, AskingPlatform>();
    struct Case {
        const char* Settings;
        std::vector<int> AskedAt; ///< Play counts from 0 to 10.
    };
    // Each names all four settings, since the others would keep the values of the case before.
    const Case cases[] = {
        {R"({"idfaAuthorizationEnabled": true, "idfaAuthorizationWithCustomUi": true,
             "idfaAuthorizationInitialThreshold": 1, "idfaAuthorizationInterval": 3})",
         {1, 4, 7, 10}},
        {R"({"idfaAuthorizationEnabled": true, "idfaAuthorizationWithCustomUi": true,
             "idfaAuthorizationInitialThreshold": 3, "idfaAuthorizationInterval": 2})",
         {3, 5, 7, 9}},
        {R"({"idfaAuthorizationEnabled": true, "idfaAuthorizationWithCustomUi": true,
             "idfaAuthorizationInitialThreshold": 1, "idfaAuthorizationInterval": 0})",
         {1}},
        {R"({"idfaAuthorizationEnabled": false, "idfaAuthorizationWithCustomUi": true,
             "idfaAuthorizationInitialThreshold": 1, "idfaAuthorizationInterval": 3})",
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Settings);
        // These two would otherwise carry over, and the next case would begin with a try count
        // above zero and its initial prompt already shown.
        for (const char* key : {"idfaAuthorizationTotalTryCount", "idfaAuthorizationInGameInitialShown"})
            Preferences::DeleteKey(key);
        UseRemoteSettings(test.Settings);
        // Initialised anew for each case, once its settings are in and the old keys are gone.
        ZubGmIDFAController::Initialize();
        std::vector<int> asked;
        std::vector<bool> initial;
        // The handler refers to vectors that live for one round of the loop, so it must be
        // unsubscribed before the round ends. Left in place it would write to destroyed vectors in
        // the next case.
        const auto subscription =
            ZubGmIDFAController::IDFACustomUiAuthorizationInitiated.Subscribe([&](bool atStart, bool isInitial) {
                EXPECT_FALSE(atStart);
                asked.push_back(Game::PlayerData::Instance().TotalPlayCount());
                initial.push_back(isInitial);
            });
        for (int plays = 0; plays <= 10; ++plays) {
            Game::PlayerData::Instance().SetTotalPlayCount(plays);
            int ran = 0;
            ZubGmIDFAController::TryToInitiateAuthorization(false, false, [&] { ++ran; });
            // True if the prompt came up in this very round. With threshold 1 and interval 3 that
            // holds at 4, where the last entry is 4, but not at 5.
            const bool waits = !asked.empty() && asked.back() == plays;
            EXPECT_EQ(ran, waits ? 0 : 1) << plays;
            // After a round with a prompt this releases the continuation. After one without, it
            // has already run, and the count must stay at 1.
            ZubGmIDFAController::ExecuteCallback(); // the player chose Later
            EXPECT_EQ(ran, 1) << plays;
        }
        EXPECT_EQ(asked, test.AskedAt);
        if (!initial.empty()) {
            EXPECT_TRUE(initial.front());
            EXPECT_EQ(std::ranges::count(initial, true), 1) << "only the first is the initial one";
        }
        // The stored count goes up with each prompt shown and not with each request: the first
        // case makes eleven requests and counts 4.
        EXPECT_EQ(ZubGmIDFAController::IDFAAuthorizationTotalTryCount(), static_cast<int>(test.AskedAt.size()));
        ZubGmIDFAController::IDFACustomUiAuthorizationInitiated.Unsubscribe(subscription);
    }
}

} // namespace
