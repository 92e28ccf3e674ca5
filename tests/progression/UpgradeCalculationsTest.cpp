/*
 * Checks the arithmetic behind upgrades: prices, stat effects, the rescaling of stored levels and
 * the recalculation of upgraded stats. Remote settings choose between five separate upgrades and
 * three combined rows, and the choice takes hold when the upgrade controller is initialized.
 * Changed price lists and metadata are picked up later, when PreparingMatch is raised, so the
 * tests that swap those tables raise it before reading a result.
 */
#include "progression/upgrades/UpgradeCalculations.h"

#include "backend/OrvGmHelper.h"
#include "data/PlayerData.h"
#include "data/migrations/NewUpgradeSystemMigration.h"
#include "match/GameController.h"
#include "progression/upgrades/UpgradeController.h"
#include "support/ArrayText.h"
#include "support/EngineTest.h"
#include "support/RemoteSettings.h"

#include <limits>

using namespace Game;
using namespace Game::UpgradeCalculations;

namespace {

class UpgradeCalculationsTest : public EngineTest {
protected:
    // The result of GameConfig::Instance() is dropped: the call is made for its effect alone,
    // ahead of the settings and the controller's start.
    static void StartWith(const std::string& settings) {
        GameConfig::Instance();
        UseRemoteSettings(settings);
        UpgradeController::Initialize();
    }

    static constexpr const char* ThreeRows = R"({"newUpgradeSystemEnabled":true})";
};

TEST_F(UpgradeCalculationsTest, PricesFollowTheListOrTheCurve) {
    StartWith("{}");
    EXPECT_EQ(CalculateUpgradePrice(0, 2), 2000);
    // The default list gives ten levels, so level 10 is already past its last price and still gets
    // one.
    EXPECT_EQ(CalculateUpgradePrice(10, 1), 300000);
    StartWith(ThreeRows);
    for (const auto& [level, price] :
         {std::pair{0, 75}, {1, 168}, {2, 255}, {4, 412}, {9, 728}, {19, 1345}, {49, 15096}})
        EXPECT_EQ(CalculateUpgradePrice(level, 2), price) << level;
    // Level 99 is the last that can be raised, to 100. Anything above is priced like it.
    EXPECT_EQ(CalculateUpgradePrice(150, 1), CalculateUpgradePrice(99, 1));
    UseRemoteSettings(R"({"nusMaxLevel":2000000000})");
    // The controller is not initialized again, so the curve stays in use. The raised limit keeps
    // this level from being priced as level 99, and the curve's result then meets the ceiling of
    // 1e9.
    EXPECT_EQ(CalculateUpgradePrice(1'999'999'999, 1), 1e9f) << "the most that a price comes to";
}

TEST_F(UpgradeCalculationsTest, MalformedTuningNeverMakesAnUpgradeFree) {
    StartWith("{}");
    for (const char* text : {"", "[", "[]", "{}", R"(["a"])", "null"}) {
        UseRemoteSettings(Engine::Json::Object({{"upgradesMetaData", text}, {"upgradeBasePriceList", text}}).ToText());
        // Makes the controller read the tables again; without it the check would see those of the
        // previous settings.
        GameController::PreparingMatch.Raise();
        EXPECT_EQ(CalculateUpgradePrice(1, UpgradeController::MetaData().Income.PriceFactor), 3000) << text;
    }
    UseRemoteSettings(R"({"upgradeBasePriceList":"[5,6]"})");
    GameController::PreparingMatch.Raise();
    // The length of the list is also the level limit: two prices allow two upgrades.
    EXPECT_EQ(UpgradeController::MaxUpgradeLevel(), 2);
    // Nor one out of scale infinite: it costs the most that a price comes to.
    UseRemoteSettings(R"({"upgradeBasePriceList":"[3e38,6]"})");
    GameController::PreparingMatch.Raise();
    // 3e38 times 2 is beyond the range of a float and would become infinite without the ceiling.
    EXPECT_EQ(CalculateUpgradePrice(0, 2), 1e9f);
    // A NaN factor fails every ordered comparison, so it needs handling of its own to end at the
    // ceiling too.
    EXPECT_EQ(CalculateUpgradePrice(0, std::numeric_limits<float>::quiet_NaN()), 1e9f);
}

TEST_F(UpgradeCalculationsTest, TheFiveUpgradesAllUseTheSpeedEffect) {
    StartWith("{}");
    CharacterStats stats{.FurySpeed = 10,
                         .Acceleration = 10,
                         .ChargeDuration = 1,
                         .ShootingPower = 100,
                         .ShootingElevation = 10,
                         .TacklePriority = 9};
    // Set bonuses add to the upgrade's share, which is 2.5% a level here. Speed: 8 levels give
    // 20%, halved by the 0.5 factor to 10%, plus the 0.3 bonus makes 40%, so 10 becomes 14.
    stats.SetBonuses = {.AgilityBonus = 0.1f, .StrengthBonus = 0.2f, .SpeedBonus = 0.3f};
    ApplySpeedUpgrade(stats, 8, 0.5f);
    ApplyShootingPowerUpgrade(stats, 4, 1);
    ApplyStrengthUpgrade(stats, 4, 1);
    ApplyAgilityUpgrade(stats, 20, 1);
    EXPECT_FLOAT_EQ(stats.FurySpeed, 14);
    EXPECT_FLOAT_EQ(stats.ShootingPower, 110);
    EXPECT_FLOAT_EQ(stats.ShootingElevation, 11.75f);
    // Replaced rather than scaled: 4 levels give 0.1, plus the strength bonus of 0.2, whatever the
    // starting 9 was.
    EXPECT_FLOAT_EQ(stats.TacklePriority, 0.3f);
    // Agility shortens the charge: 20 levels give 0.5, plus the 0.1 bonus, and 1 - 0.6 leaves 0.4.
    EXPECT_FLOAT_EQ(stats.ChargeDuration, 0.4f);
    // Acceleration takes only the 50% from the levels here, without the agility bonus.
    EXPECT_FLOAT_EQ(stats.Acceleration, 15);

    CoinRush::CharacterStats runner{.Acceleration = 10, .SetBonuses = {.AgilityBonus = 0.1f}};
    // In this mode the agility bonus does count towards acceleration: 50% + 10% turns 10 into 16.
    EXPECT_FLOAT_EQ(ApplyAgilityUpgrade(runner, 20, 1).Acceleration, 16);
    EXPECT_FLOAT_EQ(ApplyIncomeUpgrade(100, 4), 110);
}

TEST_F(UpgradeCalculationsTest, TheThreeRowsUseEachUpgradesOwnEffect) {
    StartWith(ThreeRows);
    CharacterStats stats{.ShootingPower = 100};
    // The shared 2.5% a level would give 125 here and 225 for the income below, so both numbers
    // show that another effect is in use.
    EXPECT_FLOAT_EQ(ApplyShootingPowerUpgrade(stats, 10, 1).ShootingPower, 109.1f);
    EXPECT_FLOAT_EQ(ApplyIncomeUpgrade(100, 50), 230);
}

TEST_F(UpgradeCalculationsTest, LevelsChangeScaleOnceForEachSwitchOfSystem) {
    PlayerData& player = PlayerData::Instance();
    NewUpgradeSystemMigration::MigrateTutorials();
    EXPECT_FALSE(player.NewUpgradeSystemTutorialsMigrationComplete());
    player.SetLevel(4);
    player.SetSpeedUpgradeLevel(3);
    player.SetIncomeUpgradeLevel(4);
    StartWith(ThreeRows);
    // The second start under the same system must change nothing; scaling again would turn speed
    // 15 into 75.
    StartWith(ThreeRows);
    // Speed goes from 3 to 15 and income from 4 to 40. Speed shares its row with agility, so two
    // upgrades of 10 levels times 5 fill the 100 levels, while income fills them alone times 10.
    EXPECT_EQ(UpgradeController::GetPlayerUpgrades(), (GameUpgrades{15, 0, 0, 0, 40}));

    player.SetAgilityUpgradeLevel(7);
    StartWith(R"({"newUpgradeSystemEnabled":false})");
    EXPECT_EQ(UpgradeController::GetPlayerUpgrades(), GameUpgrades()) << "this system opens at level 5";
    player.SetLevel(5);
    // The way back divides by the same factors: 15 / 5 = 3, 40 / 10 = 4, and agility 7 / 5 keeps
    // just 1. The stored levels were there at level 4 as well, only read as zero.
    EXPECT_EQ(UpgradeController::GetPlayerUpgrades(), (GameUpgrades{3, 0, 1, 0, 4}));
}

TEST_F(UpgradeCalculationsTest, AnUpgradableKeepsItsBaseStatsAndFollowsItsController) {
    StartWith("{}");
    const CharacterStats base{.ShootingPower = 100};
    const GameUpgrades none;
    {
        // Declared before the upgradable that holds its address, so it is destroyed after it.
        IUpgradeController<GameUpgrades> controller;
        const Upgradable<CharacterStats, GameUpgrades> upgradable(
            &controller, base, none, [](CharacterStats stats, const GameUpgrades& levels) {
                // The statistics come in by value, so changing them here leaves the base untouched
                // for the next upgrade.
                return ApplyShootingPowerUpgrade(stats, levels.ShootingPowerLevel, 1);
            });
        EXPECT_FLOAT_EQ(upgradable.GetStats().ShootingPower, 100);
        controller.Upgraded.Raise(GameUpgrades{0, 4, 0, 0, 0});
        EXPECT_FLOAT_EQ(upgradable.GetStats().ShootingPower, 110);
        controller.Upgraded.Raise(GameUpgrades{0, 8, 0, 0, 0});
        // Applying 20% on top of the earlier 110 would give 132.
        EXPECT_FLOAT_EQ(upgradable.GetStats().ShootingPower, 120) << "each upgrade starts again from the base";
    }
    const auto plain = UpgradeController::CreateUpgradableStats(base, GameUpgrades{0, 4, 0, 0, 0}, {});
    // With an empty function the levels have no effect, and the base comes back as it is.
    EXPECT_FLOAT_EQ(plain->GetStats().ShootingPower, 100);
}

TEST_F(UpgradeCalculationsTest, ATableThatSettingsCarryIsReadOncePerSettingsWithinWhatTheyMayCost) {
    // Prices of three fifths of what a reply may hold fit once into it; a second reading of them would not.
    constexpr int Prices = static_cast<int>(Orvanta::OrvGmHelper::MostReplyValues * 3 / 5);
    const std::string prices = ArrayText(Prices, "7");
    StartWith(Engine::Json::Object({{"upgradeBasePriceList", prices}}).ToText());
    for (int match = 0; match < 3; ++match) {
        // Each match asks for the tables again. Were the list charged anew each time, the second
        // match would already need six fifths of the allowance.
        GameController::PreparingMatch.Raise();
        EXPECT_EQ(UpgradeController::MaxUpgradeLevel(), Prices) << match;
    }

    // Two such tables of one reply do not both fit: the second takes its default.
    const std::string metaData = R"({"speed":{"priceFactor":1},"shootingPower":{"priceFactor":1},)"
                                 R"("agility":{"priceFactor":1},"strength":{"priceFactor":1},)"
                                 R"("income":{"priceFactor":2},"padding":)" +
                                 prices + "}";
    UseRemoteSettings(
        Engine::Json::Object({{"upgradeBasePriceList", prices}, {"upgradesMetaData", metaData}}).ToText());
    // The metadata carries the same list as padding, so the two tables together come to six
    // fifths. The metadata is the one that fits, and the price list falls back to its ten levels.
    GameController::PreparingMatch.Raise();
    EXPECT_EQ(UpgradeController::MetaData().Income.PriceFactor, 2);
    EXPECT_EQ(UpgradeController::MaxUpgradeLevel(), 10);
}

} // namespace
