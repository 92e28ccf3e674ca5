#include "support/GameRun.h"

using Engine::Json;

namespace {

Json WidgetNamed(const Json& ui, const std::string& name) {
    for (const Json& widget : ui["widgets"].Items()) {
        if (widget["name"].AsString() == name)
            return widget;
    }
    return {};
}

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

} // namespace
