/*
 * Drives the overlay that the game shows ahead of the platform's own tracking prompt, from the
 * event or request that opens it to the tap that closes it. Later closes it without asking the
 * platform. Allow asks the platform and, where that has a prompt, keeps the overlay open until the
 * answer arrives. The continuation given with a request runs once the overlay is done. Opening and
 * closing take time, so the tests let some pass before they look.
 */
#include "data/PlayerData.h"
#include "engine/device/TrackingConsent.h"
#include "engine/storage/Preferences.h"
#include "services/consent/CommonUiController.h"
#include "services/consent/IDFAAuthorizationOverlay.h"
#include "services/consent/ZubGmIDFAController.h"
#include "support/RemoteSettings.h"
#include "support/ScreenTest.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

// Keeps the platform's question open until a test calls Pending. The unnamed namespace keeps it
// apart from the struct of the same name in ConsentTest.cpp.
struct AskingPlatform : TrackingConsent {
    bool HasPrompt() const override { return true; }
    void RequestAuthorization(AnswerCallback onAnswer) override { Pending = std::move(onAnswer); }
    AnswerCallback Pending;
};

class ConsentOverlayTest : public ScreenTest {
protected:
    ConsentOverlayTest() {
        ZubGmIDFAController::Initialize();
        CommonUiController::Initialize();
    }

    /// A request after the first match; `continued` counts its continuation.
    void RequestAfterMatch(int& continued) {
        PlayerData::Instance().SetTotalPlayCount(1);
        // The continuation holds a reference to the caller's counter, which must therefore outlive
        // the request.
        ZubGmIDFAController::TryToInitiateAuthorization(false, false, [&continued] { ++continued; });
        RunSeconds(0.6);
    }

    static bool IsOpen() { return Nav::Overlay()->CompareActiveContentType("IDFAAuthorizationOverlay"); }
};

TEST_F(ConsentOverlayTest, ThePrePromptWaitsForAnOpenOverlayAndLaterGoesOn) {
    Nav::Overlay()->Open("NoInternetOverlay");
    RunSeconds(0.5);
    // Two requests arrive while another overlay is open. Neither may cover it, and together they
    // lead to a single opening, as the show count of 1 confirms.
    ZubGmIDFAController::IDFACustomUiAuthorizationInitiated.Raise(true, true);
    ZubGmIDFAController::IDFACustomUiAuthorizationInitiated.Raise(false, true);
    RunSeconds(0.5);
    EXPECT_FALSE(IsOpen());
    Tap("Close");
    RunSeconds(0.6);
    ASSERT_TRUE(IsOpen()) << "once the other one has gone";
    EXPECT_EQ(IDFAAuthorizationOverlay::TotalShowCount(), 1) << "opened once";
    EXPECT_EQ(TextOf("Description"), "97% of players want to see ads that suit them.");
    EXPECT_EQ(TextOf("Allow"), "Allow");

    int continued = 0;
    // The continuation runs inside the call, so the caller is not held up by an overlay that it
    // did not open.
    ZubGmIDFAController::TryToInitiateAuthorization(false, false, [&] { ++continued; });
    EXPECT_EQ(continued, 1) << "the pre-prompt on screen belongs to another request";
    Tap("Later");
    RunSeconds(0.6);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Preferences::HasKey("idfaAuthorizationRequested")) << "Later asks the platform nothing";
}

TEST_F(ConsentOverlayTest, WithoutAPlatformPromptAllowClosesThePrePromptAndGoesOn) {
    // Nothing would ever answer, so the overlay must not wait for an answer.
    ZubGmIDFAController::IDFACustomUiAuthorizationInitiated.Raise(false, true);
    RunSeconds(0.6);
    ASSERT_TRUE(IsOpen());
    Tap("Allow");
    RunSeconds(0.6);
    EXPECT_FALSE(IsOpen());
    // The request is noted even though the platform had nothing to ask, unlike after Later, which
    // leaves the key unwritten.
    EXPECT_EQ(Preferences::GetInt("idfaAuthorizationRequested"), 1);
}

TEST_F(ConsentOverlayTest, AllowWaitsWithItsButtonsOffForThePlatformsAnswer) {
    // The platform and the settings are replaced after the fixture has initialised the
    // controllers, and the request below must still use the new ones.
    AskingPlatform& platform = InstallService<TrackingConsent, AskingPlatform>();
    UseRemoteSettings(R"({"idfaAuthorizationWithCustomUi": true})");
    int continued = 0;
    RequestAfterMatch(continued);
    ASSERT_TRUE(IsOpen());
    Tap("Allow");
    // The platform is asked within the tap itself, as no time passes before this check.
    ASSERT_TRUE(platform.Pending);
    RunSeconds(0.6);
    EXPECT_TRUE(IsOpen());
    // The buttons stay visible but take no taps, so a second Allow or a Later cannot interfere
    // while the answer is due.
    EXPECT_TRUE(Shows("Later") && !CanTap("Later") && !CanTap("Allow"));
    EXPECT_EQ(continued, 0);

    // The answer alone closes the overlay and releases the continuation; no further tap is made.
    platform.Pending(TrackingConsent::Status::Authorized);
    RunSeconds(0.6);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(ZubGmIDFAController::IDFAAuthorizationStatus(), IDFAAuthorizationStatus::Authorized);
}

TEST_F(ConsentOverlayTest, WithoutLocalisationTheTextsAreTheRemoteOnesAndTheFixedOnes) {
    // Only the description is given remotely. The other texts must be the fixed ones, even with
    // localisation switched off.
    UseRemoteSettings(R"({"idfaAuthorizationLocalizationEnabled": false, "idfaAuthorizationDesc": "Most say yes."})");
    ZubGmIDFAController::IDFACustomUiAuthorizationInitiated.Raise(true, false);
    RunSeconds(0.6);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(TextOf("Header"), "Allow now, so you will not be distracted by random ads later!");
    EXPECT_EQ(TextOf("Description"), "Most say yes.");
    EXPECT_EQ(TextOf("NotTrack"), "Ask App Not to Track");
    EXPECT_EQ(TextOf("NativeAllow"), "Allow");
    EXPECT_EQ(TextOf("Later"), "Later");
    EXPECT_EQ(TextOf("Allow"), "Allow");
}

} // namespace
