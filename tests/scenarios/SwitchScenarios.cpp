#include "support/GameRun.h"
#include "support/UiSnapshot.h"

using Engine::Json;

namespace {

const char* const AllTutorials = R"({"_list":["ClickUpgradesButton","BuyShootingUpgrade"]})";

const TestProfile::Rows Upgraded{{"Level", 6},
                                 {"SpeedUpgradeLevel", 7},
                                 {"ShootingPowerUpgradeLevel", 3},
                                 {"IncomeUpgradeLevel", 2},
                                 {"CompletedTutorials", AllTutorials}};

// The three-row upgrades take the old levels over at their scale, and going back gives the old levels again.
TEST(SwitchScenario, TheNewUpgradeSystemMigratesThereAndBack) {
    TestProfile profile;
    profile.Write(Upgraded);
    {
        GameRun game(profile, {.Settings = R"({"newUpgradeSystemEnabled": true})"});
        const Json ui = game.Do({"until Play", "wait 2", "ui"});
        EXPECT_EQ(ui["panel"].AsString(), "NewUpgradeSystemMainMenuPanel");
        EXPECT_TRUE(WidgetNamed(ui, "SpeedUpgrade")["tappable"].AsBool().value_or(false));
    }
    EXPECT_EQ(profile.Read("SpeedUpgradeLevel").AsInt(), 35);
    EXPECT_EQ(profile.Read("ShootingPowerUpgradeLevel").AsInt(), 15);
    EXPECT_EQ(profile.Read("IncomeUpgradeLevel").AsInt(), 20);
    EXPECT_EQ(profile.Read("NewUpgradeSystemMigrationComplete").AsInt(), 1);
    {
        GameRun game(profile);
        const Json ui = game.Do({"until Play", "wait 2", "ui"});
        EXPECT_EQ(ui["panel"].AsString(), "MainMenuPanel");
    }
    EXPECT_EQ(profile.Read("SpeedUpgradeLevel").AsInt(), 7);
    EXPECT_EQ(profile.Read("ShootingPowerUpgradeLevel").AsInt(), 3);
    EXPECT_EQ(profile.Read("IncomeUpgradeLevel").AsInt(), 2);
    EXPECT_EQ(profile.Read("NewUpgradeSystemMigrationComplete").AsInt(), 0);
}

struct Switched {
    const char* Settings;
    int Level;
    const char* Menu;   ///< The menu's content type.
    const char* Result; ///< The result screen's, after a won match.
};

class SwitchedJourney : public testing::TestWithParam<Switched> {};

// With energy on, each menu and each result screen carries the energy bar, and a match costs one point.
TEST_P(SwitchedJourney, BothMenusAndResultsCarryTheEnergyBar) {
    const Switched& switched = GetParam();
    TestProfile profile;
    profile.Write({{"Level", switched.Level}, {"CompletedTutorials", AllTutorials}});
    GameRun game(profile, {.Settings = switched.Settings});
    Json ui = game.Do({"until Play", "wait 2", "ui"});
    EXPECT_EQ(ui["panel"].AsString(), switched.Menu);
    EXPECT_EQ(WidgetNamed(ui, "EnergyText")["text"].AsString(), "10/10");
    ui = game.Do({"tap Play", "kickoff", "goal home", "until Home 30", "wait 4", "ui"});
    EXPECT_EQ(ui["panel"].AsString(), switched.Result);
    EXPECT_EQ(WidgetNamed(ui, "EnergyText")["text"].AsString(), "9/10");
    EXPECT_TRUE(WidgetNamed(ui, "AddEnergy")["tappable"].AsBool().value_or(false));
}

INSTANTIATE_TEST_SUITE_P(Menus, SwitchedJourney,
                         testing::Values(Switched{R"({"enableEnergy": true})", 3, "MainMenuPanel", "GameOverPanel"},
                                         Switched{R"({"enableEnergy": true, "newMenu": false})", 3, "MainMenuPanel",
                                                  "GameOverPanel"},
                                         Switched{R"({"enableEnergy": true, "tapTimingGameOverEnabled": true})", 3,
                                                  "MainMenuPanel", "TapTimingGameOverPanel"},
                                         Switched{R"({"enableEnergy": true, "newUpgradeSystemEnabled": true})", 2,
                                                  "NewUpgradeSystemMainMenuPanel", "GameOverPanel"}));

// With no energy left, the match start asks for some; a watched video gives the units, and one of them starts the
// match.
TEST(SwitchScenario, AtNoEnergyAWatchedVideoStartsTheMatch) {
    constexpr std::int64_t StartTicks = 640'291'502'450'000'000; // the run's calendar, so that nothing comes back
    TestProfile profile;
    profile.Write({{"FirstSession", 0},
                   {"Level", 3},
                   {"CompletedTutorials", AllTutorials},
                   {"Energy", 0},
                   {"LastEnergyRegenTime", StartTicks}});
    {
        GameRun game(profile, {.Settings = R"({"enableEnergy": true})"});
        Json ui = game.Do({"until Play", "wait 2", "ui"});
        EXPECT_EQ(WidgetNamed(ui, "EnergyText")["text"].AsString(), "0/10");
        ui = game.Do({"tap Play", "until EnergyPopup 10", "until GetEnergy 10", "ui"});
        EXPECT_EQ(ui["popup"].AsString(), "EnergyPopup");
        EXPECT_THAT(WidgetNamed(ui, "GetEnergy")["text"].AsString().value_or(""), testing::EndsWith("+3"));
        ui = game.Do({"tap GetEnergy", "kickoff", "match"});
        EXPECT_TRUE(ui["playing"].AsBool().value_or(false));
    }
    EXPECT_EQ(profile.Read("Energy").AsInt(), 2);
}

// The unit of energy paid at Play buys the match even when the finger opens an offer before the versus screen: the
// offer closing on its way back to the menu does not swallow the match.
TEST(SwitchScenario, AMatchPaidWithEnergyStartsThoughAnOfferOpensMeanwhile) {
    TestProfile profile;
    profile.Write({{"Level", 5}, {"CompletedTutorials", AllTutorials}});
    GameRun game(profile, {.Settings = R"({"enableEnergy": true, "spEnabled": true})"});
    game.Do({"until Play", "wait 2", "tap Play", "tap StarterPack", "kickoff", "goal home"});
    PassRankChange(game);
    game.Do("until Home 30");
    EXPECT_EQ(WidgetNamed(game.Do("ui"), "EnergyText")["text"].AsString(), "9/10");
}

// Without lootboxes a level-up shows the item it unlocks instead, and that popup leads into the shop only when its
// switch is on.
TEST(SwitchScenario, WithoutLootboxesTheUnlockPopupLeadsIntoTheShopWhenAsked) {
    for (const bool shop : {false, true}) {
        TestProfile profile;
        GameRun game(profile, {.Settings = std::string(R"({"lootboxEnabled": false, "unlockPopupShopEnabled": )") +
                                           (shop ? "true}" : "false}")});
        game.Do({"until Play", "wait 2", "tap Play", "kickoff", "goal home", "until UnlockPopup 30", "wait 2"});
        EXPECT_EQ(game.Try("until LootBoxPopup 1")["ok"].AsBool(), false);
        const Json ui = game.Do("ui");
        EXPECT_EQ(WidgetNamed(ui, "ItemShop")["tappable"].AsBool().value_or(false), shop);
        if (shop) {
            game.Do({"tap ItemShop", "until CustomizationPanel 10"});
        } else {
            game.Do({"tap Close", "until Home 10", "tap Home", "until Play 10"});
        }
    }
}

// The free upgrade is offered on the old menu after a level-up, to a player who has played the interval's matches
// since the last upgrade and could afford the cheapest one; a refused video changes nothing, a watched one gives that
// upgrade for free and the popup closes by itself.
TEST(SwitchScenario, TheRewardedUpgradeIsOfferedAfterALevelUpAndGivenForAVideo) {
    TestProfile profile;
    profile.Write({{"Level", 5},
                   {"WinCountAtCurrentLevel", 10},
                   {"PlayedMatchCountWithoutUpgrade", 6},
                   {"OpenedFirstLootbox", true},
                   {"CurrencyAmount", 5000.0f},
                   {"CompletedTutorials", AllTutorials}});
    GameRun game(profile, {.Settings = R"({"rewardedUpgradeEnabled": true})"});
    // The count alone is not enough: the offer waits for a level-up.
    EXPECT_EQ(game.Do({"until Play", "wait 2", "ui"})["popup"].AsString(), std::nullopt);
    game.Do({"tap Play", "kickoff", "goal home"});
    PassRankChange(game);
    game.Do({"until LootBoxPopup 30", "wait 2", "tap Close", "until Home 30", "wait 1", "tap Home",
             "until RewardedUpgradePopup 10", "wait 2"});
    Json ui = game.Do({"service ads skip", "tap Claim", "wait 12", "ui"});
    EXPECT_EQ(ui["popup"].AsString(), "RewardedUpgradePopup");
    EXPECT_TRUE(WidgetNamed(ui, "Claim")["tappable"].AsBool().value_or(false));
    ui = game.Do({"service ads watch", "tap Claim", "wait 12", "ui"});
    EXPECT_EQ(ui["popup"].AsString(), std::nullopt);
    const std::string coins = WidgetNamed(ui, "CoinsText")["text"].AsString().value_or("");
    EXPECT_EQ(game.Finish(), 0);
    int levels = 0;
    for (const char* stat : {"SpeedUpgradeLevel", "ShootingPowerUpgradeLevel", "AgilityUpgradeLevel",
                             "StrengthUpgradeLevel", "IncomeUpgradeLevel"})
        levels += profile.Read(stat).AsInt().value_or(0);
    EXPECT_EQ(levels, 1);
    EXPECT_EQ(profile.Read("PlayedMatchCountWithoutUpgrade").AsInt(), 0);
    EXPECT_EQ(profile.Read("CurrencyAmount").AsFloat(), 5198.0f) << coins; // the match's coins, nothing spent
}

// A price that cannot be paid opens the not-enough-coins popup of the design in force, for an item and for an
// upgrade alike; the alternative one sells a coin pack on the spot.
TEST(SwitchScenario, ThePriceThatCannotBePaidOpensTheNotEnoughCoinsPopupInForce) {
    for (const bool alternative : {false, true}) {
        TestProfile profile;
        profile.Write({{"Level", 6}, {"CurrencyAmount", 10.0f}, {"CompletedTutorials", AllTutorials}});
        GameRun game(profile, {.Settings = std::string(R"({"psAlternativeNotEnoughCoins": )") +
                                           (alternative ? "true}" : "false}")});
        const std::string expected = alternative ? "AlternativeNotEnoughCoinsPopup" : "NotEnoughCoinsPopup";
        Json ui = game.Do(
            {"until Play", "wait 2", "tap Upgrades", "until UpgradePanel 5", "wait 1", "tap BuySpeed", "wait 2", "ui"});
        EXPECT_EQ(ui["popup"].AsString(), expected);
        game.Do({"tap Close", "wait 1", "tap Close", "until Play 5", "tap Customize", "until CustomizationPanel 5",
                 "wait 1", "tap BuyHat3", "wait 2"});
        ui = game.Do("ui");
        EXPECT_EQ(ui["popup"].AsString(), expected);
        EXPECT_EQ(WidgetNamed(ui, "BuyCoins")["tappable"].AsBool().value_or(false), alternative);
        if (alternative)
            game.Do({"tap BuyCoins", "until PurchaseSuccessOverlay 10", "tap Close", "wait 1"});
        EXPECT_EQ(game.Finish(), 0);
        EXPECT_EQ(profile.Read("CurrencyAmount").AsFloat(), alternative ? 25010.0f : 10.0f);
    }
}

struct Season {
    const char* Name;        ///< Of the switches, as in "xmasThemeActive".
    int Stadium;             ///< The one that the theme puts on.
    const char* OfferButton; ///< The menu's button of the season's pack.
    const char* OfferPanel;
};

class SeasonalTheme : public testing::TestWithParam<Season> {};

// A season's theme unlocks and puts on its stadium, where the match is then played, and its costume switch puts its
// pack on the menu, whose button opens the offer.
TEST_P(SeasonalTheme, DressesTheStadiumAndOffersItsPack) {
    const Season& season = GetParam();
    TestProfile profile;
    profile.Write({{"Level", 6}, {"CompletedTutorials", AllTutorials}});
    const std::string name = season.Name;
    GameRun game(profile, {.Settings = "{\"" + name + "ThemeActive\": true, \"" + name +
                                       "CostumeActive\": true, \"spEnabled\": true}"});
    game.Do({"until Play", "wait 3"});
    game.Do("screenshot " + (profile.Folder() / (name + "-menu.png")).string());
    game.Do(std::string("tap ") + season.OfferButton);
    EXPECT_EQ(game.Do({"wait 1", "ui"})["panel"].AsString(), season.OfferPanel);
    game.Do({"tap Close", "until Play 10", "tap Play", "kickoff", "wait 1"});
    game.Do("screenshot " + (profile.Folder() / (name + "-match.png")).string());
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(profile.Read("CurrentField").AsInt(), season.Stadium);
}

INSTANTIATE_TEST_SUITE_P(Seasons, SeasonalTheme,
                         testing::Values(Season{"xmas", 9, "SantaPack", "PremiumShopSantaPackPanel"},
                                         Season{"halloween", 10, "HalloweenPack", "PremiumShopHalloweenPackPanel"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
