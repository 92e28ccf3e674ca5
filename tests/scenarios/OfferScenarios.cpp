#include "support/GameRun.h"

using Engine::Json;

namespace {

/// The menu's tutorials, done.
const char* const MenuTutorialsDone = R"({"_list":["ClickUpgradesButton","BuyShootingUpgrade"]})";

/// Past the menu's tutorials, at a level that offers are shown at.
const TestProfile::Rows Seasoned{
    {"Level", 5}, {"WinCountAtCurrentLevel", 0}, {"CompletedTutorials", MenuTutorialsDone}};

/// An interstitial's cooldown that ran out long ago.
const TestProfile::Rows CooldownOver{{"NextTimeInterstitialWillBeWatched", "01/01/2030 00:00:00"}};

/// One win short of level 6, the first level past the threshold that makes an offer due.
const TestProfile::Rows OneWinFromAnOffer{
    {"Level", 5}, {"WinCountAtCurrentLevel", 3}, {"CompletedTutorials", MenuTutorialsDone}};

const char* const AllOffers = R"({"spEnabled": true, "xmasCostumeActive": true, "halloweenCostumeActive": true})";

bool Shown(GameRun& game, const std::string& name) {
    for (const Json& widget : game.Do("ui")["widgets"].Items()) {
        if (widget["name"].AsString() == name)
            return true;
    }
    return false;
}

std::string Panel(GameRun& game) {
    return game.Do("ui")["panel"].AsString().value_or("");
}

bool Comes(GameRun& game, const std::string& name, int seconds) {
    return game.Try("until " + name + " " + std::to_string(seconds))["ok"].AsBool().value_or(false);
}

int RatingPrompts(const TestProfile& profile) {
    int count = 0;
    for (const Json& line : profile.Journal("rating"))
        count += line["call"].AsString() == "show" ? 1 : 0;
    return count;
}

// Each offer button belongs to its switches, opens its own panel, and that panel's back button leads home.
TEST(OfferScenario, EachOfferOpensFromItsSwitchesAndLeadsBackHome) {
    {
        TestProfile profile;
        profile.Write(Seasoned);
        GameRun game(profile, {.Settings = R"({"xmasCostumeActive": true, "halloweenCostumeActive": true})"});
        game.Do({"until Play", "wait 3"});
        for (const char* button : {"StarterPack", "SantaPack", "HalloweenPack"})
            EXPECT_FALSE(Shown(game, button)) << button << " without special offers";
    }

    TestProfile profile;
    profile.Write(Seasoned);
    GameRun game(profile, {.Settings = AllOffers});
    game.Do({"until Play", "wait 3"});
    const std::pair<const char*, const char*> offers[] = {{"StarterPack", "PremiumShopStarterPackPanel"},
                                                          {"SantaPack", "PremiumShopSantaPackPanel"},
                                                          {"HalloweenPack", "PremiumShopHalloweenPackPanel"}};
    for (const auto& [button, panel] : offers) {
        game.Do("tap " + std::string(button));
        ASSERT_TRUE(Comes(game, panel, 5)) << button;
        game.Do({"wait 0.5", "tap Close"});
        EXPECT_TRUE(Comes(game, "MainMenuPanel", 5)) << panel;
        game.Do("wait 1");
    }
}

// Offline the purchase says why and can be dismissed; online it pays once, and the bought pack's button goes.
TEST(OfferScenario, APackIsBoughtOnceItsNoticesAreDismissed) {
    TestProfile profile;
    profile.Write(Seasoned);
    {
        GameRun game(profile, {.Settings = AllOffers});
        game.Do({"until Play", "wait 3", "net off", "wait 2", "tap SantaPack", "until PremiumShopSantaPackPanel 5",
                 "wait 0.5", "tap Buy"});
        ASSERT_TRUE(Comes(game, "NoInternetOverlay", 5));
        game.Do({"until Close 5", "tap Close", "wait 1"});
        EXPECT_EQ(game.Do("ui")["overlay"].AsString(), std::nullopt);
        EXPECT_EQ(Panel(game), "PremiumShopSantaPackPanel") << "the offer stays";

        game.Do({"net on", "wait 2", "tap Buy"});
        ASSERT_TRUE(Comes(game, "PurchaseSuccessOverlay", 10));
        game.Do({"wait 1", "tap Close"});
        EXPECT_TRUE(Comes(game, "MainMenuPanel", 5));
        game.Do("wait 2");
        EXPECT_FALSE(Shown(game, "SantaPack"));
        EXPECT_TRUE(Shown(game, "StarterPack"));
    }
    EXPECT_EQ(profile.Read("CurrencyAmount").AsFloat(), 100000.0f);
    EXPECT_THAT(profile.Read("UnlockedPacks").AsString().value_or(""), testing::HasSubstr("santa"));
}

// Served in place of an interstitial, the offer comes before the result, and its back button leads on to it.
TEST(OfferScenario, AnOfferTakesTheInterstitialsTurn) {
    TestProfile profile;
    profile.Write(Seasoned);
    profile.Write(CooldownOver);
    GameRun game(profile, {.Settings = R"({"spEnabled": true, "spInterstitialEnabled": true, "spInterval": 1})"});
    game.Do({"until Play", "wait 3", "tap Play", "kickoff", "goal home"});
    PassRankChange(game);
    ASSERT_TRUE(Comes(game, "PremiumShopStarterPackPanel", 30));
    game.Do({"wait 0.5", "tap Close"});
    EXPECT_TRUE(Comes(game, "GameOverPanel", 10));
}

// A level-up in the match makes an offer due; going home shows it before the menu, the seasonal pack first, and asks
// for a rating only once it has gone. The offer is shown once: the next way home leads straight to the menu.
TEST(OfferScenario, TheWayHomeShowsTheOfferThatALevelUpMadeDue) {
    TestProfile profile;
    profile.Write(OneWinFromAnOffer);
    GameRun game(profile, {.Settings = R"({"spEnabled": true, "showSpInMainMenu": true, "xmasCostumeActive": true})"});
    game.Do({"until Play", "wait 3", "tap Play", "kickoff", "goal home"});
    PassRankChange(game);
    game.Do({"until LootBoxPopup 30", "wait 1", "tap Close", "until Home 20", "tap Home"});
    ASSERT_TRUE(Comes(game, "PremiumShopSantaPackPanel", 5)) << game.Do("ui").ToText();
    game.Do("wait 1");
    EXPECT_EQ(RatingPrompts(profile), 0) << "not over the offer";
    game.Do("tap Close");
    EXPECT_TRUE(Comes(game, "MainMenuPanel", 5));
    game.Do("wait 2");
    EXPECT_EQ(RatingPrompts(profile), 1);

    game.Do({"tap Play", "kickoff", "goal away", "until Home 30", "tap Home"});
    EXPECT_TRUE(Comes(game, "MainMenuPanel", 5));
    game.Do("wait 2");
    EXPECT_EQ(Panel(game), "MainMenuPanel");
}

} // namespace
