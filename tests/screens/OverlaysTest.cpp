/*
 * Opens overlays by name or by record and checks how they close: by their button, by the back key,
 * or by themselves when the connection returns. The helpers read the active overlay and popup from
 * the navigation and send a back press with time for it to finish. Other tests check the contents
 * of the waiting overlay and the player card.
 */
#include "engine/device/Network.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "screens/elements/upgrades/UpgradeItemListElement.h"
#include "screens/overlays/PlayerInfoOverlay.h"
#include "screens/params/PlayerInfoOverlayParams.h"
#include "services/InternetConnectionController.h"
#include "services/consent/IDFAAuthorizationOverlayParams.h"
#include "support/ScreenTest.h"
#include "support/SwitchedNetwork.h"
#include "ui/navigation/LoadingOverlayParams.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

class OverlaysTest : public ScreenTest {
protected:
    static std::string ActiveOverlay() {
        // There may be no active overlay and so no record, which is why the pointer is tested
        // before its type is read.
        const auto active = Nav::Overlay()->ActiveParams();
        return active ? active->ContentType : "";
    }

    static std::string ActivePopup() {
        const auto active = Nav::Popup()->ActiveParams();
        return active ? active->ContentType : "";
    }

    // The wait lets the closing finish, so a second press meets the view beneath and not one that
    // is still going away.
    void PressBack() {
        Input::FeedKey(Key::Back);
        RunSeconds(0.5);
    }
};

TEST_F(OverlaysTest, NoConnectionGoesAwayWhenTheConnectionComesBack) {
    // The switchable network is installed before the controller starts, so the controller works
    // with it from the beginning. The waits of over a second after each switch give it time to
    // notice the change.
    SwitchedNetwork& network = InstallService<Network, SwitchedNetwork>();
    InternetConnectionController::Initialize();
    network.Value = NetworkReachability::NotReachable;
    RunSeconds(1.2);

    Nav::Overlay()->Open("NoInternetOverlay");
    RunSeconds(0.5);
    EXPECT_TRUE(CanTap("Close"));
    network.Value = NetworkReachability::ViaLocalAreaNetwork;
    RunSeconds(1.5);
    EXPECT_EQ(ActiveOverlay(), "");

    // Closed, it no longer listens: a second loss does not bring it back.
    network.Value = NetworkReachability::NotReachable;
    RunSeconds(1.2);
    network.Value = NetworkReachability::ViaLocalAreaNetwork;
    RunSeconds(1.2);
    EXPECT_EQ(ActiveOverlay(), "");

    // Without a connection, its button is the way out.
    network.Value = NetworkReachability::NotReachable;
    RunSeconds(1.2);
    Nav::Overlay()->Open("NoInternetOverlay");
    RunSeconds(0.5);
    Tap("Close");
    RunSeconds(0.5);
    EXPECT_EQ(ActiveOverlay(), "");
}

TEST_F(OverlaysTest, TheWaitTextIsOneLine) {
    Localization::SetLanguageCode("en");
    Nav::Overlay()->Open("LoadingOverlay");
    RunFrames(2);
    const std::string text = TextOf("PleaseWait");
    EXPECT_FALSE(text.empty());
    // A tab or line break left in the translated text would split or stretch the line.
    EXPECT_EQ(text.find_first_of("\t\r\n"), std::string::npos);
}

TEST_F(OverlaysTest, APurchaseNoticeReportsItsCloseOnceAndAtOnce) {
    for (const char* type : {"PurchaseSuccessOverlay", "PurchaseFailedOverlay"}) {
        int closes = 0;
        const Ref<OverlayView> overlay = Nav::Overlay()->Open(type);
        // One subscription serves both rounds, since the second opening brings back the same
        // overlay object. That is why the count goes on to 2 below.
        overlay->Closed.Subscribe([&](bool) { ++closes; });
        RunSeconds(0.5);
        Tap("Close");
        // No time runs between the tap and these checks: the close is reported and the navigation
        // is empty at once, while the object itself stays active for its animation.
        EXPECT_EQ(closes, 1) << type;
        EXPECT_EQ(ActiveOverlay(), "") << type;
        EXPECT_TRUE(overlay->Owner().ActiveSelf()) << "still shrinking";

        // Opened again while it shrinks, it stays open.
        Nav::Overlay()->Open(type);
        RunSeconds(0.5);
        EXPECT_TRUE(overlay->Owner().ActiveSelf()) << type;
        // The reopening must undo the shrinking completely, and the interrupted close must not be
        // reported a second time.
        EXPECT_EQ(overlay->Owner().LocalScale().x, 1.0f) << type;
        EXPECT_EQ(closes, 1) << type;
        Tap("Close");
        RunSeconds(0.5);
        EXPECT_EQ(closes, 2) << type;
        EXPECT_FALSE(overlay->Owner().ActiveSelf()) << type;
    }
}

TEST_F(OverlaysTest, ThePlayerCardShowsTheRowAndShrinksLongNumbers) {
    LeagueEntryData data;
    data.PlayerName = "<b>Otter</b>";
    data.PlayerRank = 7;
    // Long enough for the smaller font, while the rank of 7 keeps the normal one.
    data.PlayerScore = 20000000;
    data.PlayerLevel = 12;
    Nav::Overlay()->Open(PlayerInfoOverlayParams(data));
    RunSeconds(0.5);
    const auto& card = *Nav::Overlay()->ActiveOverlayView().As<PlayerInfoOverlay>();
    // The tags in the name come out as typed instead of being read as markup.
    EXPECT_EQ(TextOf("PlayerName"), "<b>Otter</b>");
    EXPECT_EQ(TextOf("PlayerLevel"), "LEVEL 12");
    EXPECT_EQ(card.RankText->Text(), "7.");
    EXPECT_EQ(card.RankText->FontSize(), card.NumberFontSize);
    EXPECT_EQ(card.ScoreText->FontSize(), card.LongNumberFontSize);
    Tap("Close");
    RunSeconds(0.5);

    std::vector<UpgradeData> rows(3);
    rows[0].UpgradeId = "speed";
    rows[0].Level = 4;
    data.PlayerScore = 10;
    // Passing upgrade rows selects the card with a list. Each of the three rows counts, even the
    // two left at their defaults, and a score of 10 is short enough for the normal size.
    Nav::Overlay()->Open(PlayerInfoOverlayParams(data, rows));
    RunSeconds(0.5);
    const auto& upgrades = *Nav::Overlay()->ActiveOverlayView().As<UpgradesPlayerInfoOverlay>();
    EXPECT_EQ(upgrades.UpgradeItemsListElement->RowCount(), 3u);
    EXPECT_EQ(upgrades.ScoreText->FontSize(), upgrades.RankAndScoreFontSize);
    Tap("Close");
    // Checked straight after the tap, before any time has run.
    EXPECT_EQ(upgrades.UpgradeItemsListElement->RowCount(), 0u) << "the rows go as the closing begins";
    EXPECT_EQ(ActiveOverlay(), "");
}

TEST_F(OverlaysTest, BackClosesAnOverlayBeforeThePopupUnderItAndLeavesOneWithoutACloseButtonAlone) {
    const std::vector<UpgradeData> upgrades(2);
    // Pairs each overlay with whether the back key may close it. A new overlay can be covered by
    // adding a line here.
    const struct {
        SharedOverlayParams Record;
        bool Closes;
    } overlays[] = {
        {OverlayParams("NoInternetOverlay"), true},
        {OverlayParams("AdsNotReadyOverlay"), true},
        {OverlayParams("PurchaseSuccessOverlay"), true},
        {OverlayParams("PurchaseFailedOverlay"), true},
        {PlayerInfoOverlayParams(LeagueEntryData{}), true},
        {PlayerInfoOverlayParams(LeagueEntryData{}, upgrades), true},
        {LoadingOverlayParams(true), false},
        {OverlayParams("LeaderboardLoadingOverlay"), false},
        {IDFAAuthorizationOverlayParams(false, false), false},
    };
    for (const auto& [record, closes] : overlays) {
        const std::string type = record->ContentType;
        // The popup is opened first and lies under the overlay, so the first press shows which of
        // the two takes the key.
        Nav::Popup()->Open("LanguagePopup", NavigationType::Stack);
        RunSeconds(0.5);
        Nav::Overlay()->Open(record);
        RunSeconds(0.5);
        ASSERT_EQ(ActiveOverlay(), type);

        PressBack();
        // Whether or not the overlay closes, it uses up the press: the popup must still be there.
        EXPECT_EQ(ActivePopup(), "LanguagePopup") << type;
        if (closes) {
            EXPECT_EQ(ActiveOverlay(), "") << type;
        } else {
            EXPECT_EQ(ActiveOverlay(), type) << "it cannot be closed by a tap either";
            // Back cannot remove this overlay, so it is closed from code; otherwise it would also
            // hold back the next press.
            Nav::Overlay()->Close();
            RunSeconds(0.5);
        }
        PressBack();
        EXPECT_EQ(ActivePopup(), "") << "the next press closes the popup under " << type;
    }
}

} // namespace
