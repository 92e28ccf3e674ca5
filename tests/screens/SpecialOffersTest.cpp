/*
 * Follows the special offers from the countdown and the menu's buttons to the starter pack panel
 * and back to the menu. Remote settings, level and stored expiry decide what is shown, and
 * OpenMenu() reopens the menu so that its buttons take them in. The calendar starts at a fixed
 * time, which makes the countdown texts exact. A purchase is played by opening its success
 * overlay, after which the test checks the balance and the parameters handed to the menu.
 */
#include "data/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "screens/elements/OfferCountdown.h"
#include "screens/elements/StarterPackButtonElement.h"
#include "screens/params/MainMenuPanelParams.h"
#include "support/Held.h"
#include "support/RemoteSettings.h"
#include "support/ScreenTest.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

class SpecialOffersTest : public ScreenTest {
protected:
    SpecialOffersTest() { Time::State().CalendarStart = Held(DateTime::ParseIso("2030-01-02T03:04:05Z")); }

    void OpenMenu(int level) {
        PlayerData::Instance().SetLevel(level);
        // Closing first makes this a fresh opening even when the menu is already the active panel.
        Nav::Panel()->Close();
        Nav::Panel()->Open(MainMenuPanelParams(level, 0, 0));
        RunFrames(2);
    }

    static std::string ActivePanel() { return Nav::Panel()->ActiveParams()->ContentType; }
};

TEST_F(SpecialOffersTest, TheCountdownStartsAPeriodWhenTheLastHasRunOut) {
    EXPECT_EQ(OfferCountdown::RemainingText(), "48:00:00") << "the stored end is the minimum date at first";
    RunSeconds(1.5);
    // 48 hours less 1.5 seconds, with the broken second cut off and not rounded.
    EXPECT_EQ(OfferCountdown::RemainingText(), "47:59:58");

    // The setting counts in minutes: 1 gives 00:01:00.
    UseRemoteSettings(R"({"spCooldown": 1})");
    PlayerData::Instance().SetStarterPackOfferExpireTime(DateTime::UtcNow() + TimeSpan::FromSeconds(1));
    // Passes the end that was set one second ahead, so the next reading starts a new period of a
    // minute.
    RunSeconds(1.5);
    EXPECT_EQ(OfferCountdown::RemainingText(), "00:01:00") << "never negative";
}

TEST_F(SpecialOffersTest, TheButtonsShowWithTheirSwitchesAndLevel) {
    struct Case {
        const char* Settings;
        int Level;
        bool Starter, Santa, Halloween;
    };
    // With spEnabled false nothing shows, even at level 9 with both costume switches on. Level 2
    // is too low for the starter pack and level 3 is enough; the last case adds the two costume
    // packs through their own switches.
    const Case cases[] = {
        {R"({"spEnabled": false, "xmasCostumeActive": true, "halloweenCostumeActive": true})", 9, false, false, false},
        {R"({"spEnabled": true, "xmasCostumeActive": false, "halloweenCostumeActive": false})", 2, false, false, false},
        {R"({"spEnabled": true})", 3, true, false, false},
        {R"({"xmasCostumeActive": true, "halloweenCostumeActive": true})", 3, true, true, true},
    };
    for (const Case& test : cases) {
        UseRemoteSettings(test.Settings);
        OpenMenu(test.Level);
        EXPECT_EQ(CanTap("StarterPack"), test.Starter) << test.Settings;
        EXPECT_EQ(CanTap("SantaPack"), test.Santa) << test.Settings;
        EXPECT_EQ(CanTap("HalloweenPack"), test.Halloween) << test.Settings;
    }

    // Once ads are gone there is nothing left to sell, which the button sees when it is shown again.
    PlayerData::SetIsAdsActive(false);
    // Level 3 did show the button in the cases above, so its absence now comes from the ads.
    OpenMenu(3);
    EXPECT_FALSE(CanTap("StarterPack"));
}

TEST_F(SpecialOffersTest, TheLabelTakesTheCutOfItsScript) {
    UseRemoteSettings(R"({"spEnabled": true})");
    OpenMenu(4);
    // The label has a separate object for each cut. Arabic takes the bold one, Japanese the large
    // one and French the plain one, and OfferText must point to the one in use.
    for (const auto& [language, shown] : {std::pair{"ar", "OfferBold"}, {"ja", "OfferLarge"}, {"fr", "Offer"}}) {
        Localization::SetLanguageCode(language);
        RunFrames(2);
        const Ref<StarterPackButtonElement> button = Scene::Find<StarterPackButtonElement>();
        ASSERT_TRUE(button->OfferText);
        EXPECT_EQ(button->OfferText->Owner().Name(), shown) << language;
        EXPECT_TRUE(button->OfferText->Owner().ActiveSelf()) << language;
    }
    // The language outlives the test, so it is put back for those that follow.
    Localization::SetLanguageCode("en");
}

TEST_F(SpecialOffersTest, ASuccessfulPurchasePaysOnceAndLeadsHomeWithTheBonus) {
    UseRemoteSettings(R"({"spEnabled": true, "spCoin": 25000, "psOfferValue": 4})");
    OpenMenu(5);
    PlayerData::Instance().SetCurrencyAmount(100);
    Tap("StarterPack");
    RunSeconds(0.2);
    ASSERT_EQ(ActivePanel(), "StarterPackPanel");
    EXPECT_EQ(TextOf("CoinsText"), "25,000");
    // An offer value of 4 is shown as a gain of one less, 3X.
    EXPECT_EQ(TextOf("ValueUp"), "3X");
    EXPECT_EQ(TextOf("OriginalCost"), "11.96") << "the fallback price, four times";

    // Without a store the purchase cannot start.
    Tap("Buy");
    RunSeconds(0.5);
    EXPECT_EQ(Nav::Overlay()->ActiveParams()->ContentType, "NoInternetOverlay");
    Nav::Overlay()->Close();
    RunSeconds(0.5);

    // The second round opens the same notice again when the purchase has already been paid, and
    // must not add another 25,000.
    for (int time = 0; time < 2; ++time) {
        Nav::Overlay()->Open("PurchaseSuccessOverlay");
        RunSeconds(0.5);
        Nav::Overlay()->Close();
        RunSeconds(1.0);
    }
    // 100 + 25,000, paid a single time.
    EXPECT_EQ(PlayerData::Instance().CurrencyAmount(), 25100.0f);
    EXPECT_EQ(ActivePanel(), "MainMenuPanel");
    // The menu is told the amount as well, apart from the balance that already contains it.
    EXPECT_EQ(Nav::Panel()->ActiveParams()->As<MainMenuPanelParams>().BonusCoinAmount, 25000);
}

// A long title shrinks to fit beside the icon in the corner, rather than running under it.
TEST_F(SpecialOffersTest, TheTitleStaysClearOfTheSeasonsIcon) {
    UseRemoteSettings(R"({"spEnabled": true})");
    for (const char* language : {"en", "de", "ru"}) {
        Localization::SetLanguageCode(language);
        // Also closes the starter pack panel left open by the language before.
        OpenMenu(5);
        Tap("StarterPack");
        RunSeconds(0.2);
        ASSERT_EQ(ActivePanel(), "StarterPackPanel");
        const SceneObject& panel = Nav::Panel()->ActiveView()->Owner();
        // The title's right edge may touch the icon's left edge but not pass it.
        EXPECT_LE(RectOf(panel, "LimitedOffer").Max.x, RectOf(panel, "SeasonIcon").Min.x) << language;
        EXPECT_NE(TextOf("LimitedOffer"), "") << language;
        // Being clear of the icon is not enough, since a title that was cut short would pass that
        // check too.
        EXPECT_FALSE(panel.FindDescendant("LimitedOffer")->Require<Label>().IsClipped()) << language;
    }
    Localization::SetLanguageCode("en");
}

TEST_F(SpecialOffersTest, TheDismissButtonLeadsHomeWithoutABonus) {
    UseRemoteSettings(R"({"spEnabled": true})");
    OpenMenu(5);
    Tap("StarterPack");
    RunSeconds(0.2);
    Tap("Close");
    RunSeconds(1.0);
    EXPECT_EQ(ActivePanel(), "MainMenuPanel");
    // Zero, so the menu has no bonus to show when nothing was bought.
    EXPECT_EQ(Nav::Panel()->ActiveParams()->As<MainMenuPanelParams>().BonusCoinAmount, 0);
}

} // namespace
