/*
 * Exercises purchases through upgrade rows: a row is built from a set of levels, carries its price
 * and payment type, and its UpgradeMethod changes the player's data and reports the following row
 * through a callback. Coins, stored levels and the OnUpgraded event are then compared, since paid,
 * free and video purchases differ in which of them they touch. The last test adds the controller
 * that offers a free upgrade after matches without one. Rows are snapshots, so a test takes a new
 * row to see changed levels.
 */
#include "progression/upgrades/UpgradeController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "progression/upgrades/RewardedUpgradeController.h"
#include "support/EngineTest.h"
#include "support/Held.h"
#include "support/RemoteSettings.h"

#include <fmt/format.h>

#include <optional>

using namespace Game;

namespace {

class UpgradeControllerTest : public EngineTest {
protected:
    // The base fixture is set up first. Level 10 lies above the level 5 at which the five-upgrade
    // system opens, and the subscription records each announced purchase as a pair of old and new
    // level.
    void SetUp() override {
        EngineTest::SetUp();
        Player().SetLevel(10);
        UpgradeController::OnUpgraded.Subscribe(
            [this](const UpgradeData& from, const UpgradeData& to) { Announced.emplace_back(from.Level, to.Level); });
    }

    static void StartWith(const std::string& settings) {
        GameConfig::Instance();
        UseRemoteSettings(settings);
        UpgradeController::Initialize();
    }

    static PlayerData& Player() { return PlayerData::Instance(); }

    /// The row after a purchase, or none when it did not go ahead.
    static std::optional<UpgradeData> Buy(const UpgradeData& row) {
        std::optional<UpgradeData> result;
        // The callback writes to a local that is returned at once, so it has to run before
        // UpgradeMethod returns. A refusal leaves the result empty.
        row.UpgradeMethod(row, [&](const UpgradeData& after, bool upgraded) {
            if (upgraded)
                result = after;
        });
        return result;
    }

    // Builds the row from the levels stored at this moment. A function pointer carries no default
    // arguments, so the free flag is always passed on.
    static UpgradeData Row(UpgradeData (*builder)(const GameUpgrades&, bool), bool free = false) {
        return builder(UpgradeController::GetPlayerUpgrades(), free);
    }

    std::vector<std::pair<int, int>> Announced;

    static constexpr const char* ThreeRows = R"({"newUpgradeSystemEnabled":true})";
};

TEST_F(UpgradeControllerTest, FiveUpgradesCostCoinsAndAnnounceThePurchase) {
    StartWith("{}");
    // One coin short of the first price, so the refusal below is about money and must leave the
    // balance alone.
    Player().SetCurrencyAmount(999);
    const std::vector<UpgradeData> rows = UpgradeController::Enumerate(UpgradeController::GetPlayerUpgrades());
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].UpgradeId, "ShootingPower");
    EXPECT_EQ(rows[0].MaxLevel, 10);
    EXPECT_FALSE(Buy(rows[0]));
    EXPECT_EQ(Player().CurrencyAmount(), 999);

    Player().SetCurrencyAmount(1000);
    const UpgradeData after = Held(Buy(rows[0]));
    // The callback hands back the row for the next step, priced from level 1 to 2.
    EXPECT_EQ(after.Price, 3000);
    EXPECT_EQ(Player().CurrencyAmount(), 0);
    EXPECT_EQ(Player().SpeedUpgradeLevel(), 1);
    EXPECT_EQ(Announced, (std::vector<std::pair<int, int>>{{0, 1}}));

    // A free grant moves no coins and is not announced.
    ASSERT_TRUE(Buy(UpgradeController::EnumerateFree(UpgradeController::GetPlayerUpgrades())[4]));
    // Index 4 is the income row; the order is speed, shooting power, agility, strength, income.
    EXPECT_EQ(Player().IncomeUpgradeLevel(), 1);
    EXPECT_EQ(Player().CurrencyAmount(), 0);
    EXPECT_EQ(Announced.size(), 1u);
}

TEST_F(UpgradeControllerTest, NoUpgradeGoesPastTheLastLevel) {
    StartWith("{}");
    Player().SetCurrencyAmount(1e9f);
    Player().SetAgilityUpgradeLevel(10);
    EXPECT_FALSE(Buy(UpgradeController::GetAgility(UpgradeController::GetPlayerUpgrades())));
    // The limit holds for free grants as well, so it does not depend on the price or the balance.
    EXPECT_FALSE(Buy(UpgradeController::GetFreeAgility(UpgradeController::GetPlayerUpgrades())));
    EXPECT_EQ(Player().AgilityUpgradeLevel(), 10);

    StartWith(ThreeRows);
    // Set after the switch of system, which would otherwise rescale it.
    Player().SetIncomeUpgradeLevel(100);
    const UpgradeData income = Row(&UpgradeController::GetNewUpgradeIncome, true);
    EXPECT_FALSE(Buy(income));
    EXPECT_EQ(Player().IncomeUpgradeLevel(), 100);
    EXPECT_EQ(Player().CurrencyAmount(), 1e9f);
}

TEST_F(UpgradeControllerTest, ACombinedRowRaisesItsTwoStatsInTurn) {
    StartWith(ThreeRows);
    Player().SetCurrencyAmount(1000);
    UpgradeData row = Row(&UpgradeController::GetSpeedAndAgility);
    EXPECT_EQ(row.Price, 75);
    // Speed goes first, then agility, then speed again. The row's own level is the sum of the two,
    // 2 + 1 = 3 at the end, and that sum picks the price: 75, 168, 255.
    for (const GameUpgrades expected : {GameUpgrades{1, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {2, 0, 1, 0, 0}}) {
        ASSERT_EQ(row.UpgradePaymentType, UpgradePaymentType::Priced);
        // Each purchase returns the row for the next one, so the loop goes on from the result
        // instead of building a row itself.
        row = *Buy(row);
        EXPECT_EQ(UpgradeController::GetPlayerUpgrades(), expected);
    }
    EXPECT_EQ(row.Level, 3);
    EXPECT_EQ(Player().CurrencyAmount(), 1000 - 75 - 168 - 255);
    EXPECT_EQ(Announced.size(), 3u);

    // The Strength row starts with shooting power.
    ASSERT_TRUE(Buy(Row(&UpgradeController::GetShootingAndStrength)));
    EXPECT_EQ(Player().ShootingPowerUpgradeLevel(), 1);
}

TEST_F(UpgradeControllerTest, ARowThePlayerCannotAffordIsPaidForWithAVideo) {
    StartWith(ThreeRows);
    Player().SetCurrencyAmount(50);
    const UpgradeData row = Row(&UpgradeController::GetSpeedAndAgility);
    // 50 coins do not reach the price of 75, so the row changes its payment type instead of being
    // refused.
    EXPECT_EQ(row.UpgradePaymentType, UpgradePaymentType::Rewarded);
    const UpgradeData after = Held(Buy(row));
    EXPECT_EQ(Player().SpeedUpgradeLevel(), 1);
    EXPECT_EQ(Player().CurrencyAmount(), 50);
    // Like a free grant, a video purchase raises the level but moves no coins and raises no
    // OnUpgraded.
    EXPECT_TRUE(Announced.empty());
    EXPECT_EQ(after.UpgradePaymentType, UpgradePaymentType::Rewarded) << "168 coins are still out of reach";

    Player().SetCurrencyAmount(1e6f);
    // The handler looks at the coins held now: the same row turns priced once the player can pay.
    // Passing true asks for the video whatever the balance.
    EXPECT_EQ(row.NewUpgradeRequestHandler(false).UpgradePaymentType, UpgradePaymentType::Priced);
    EXPECT_EQ(row.NewUpgradeRequestHandler(true).UpgradePaymentType, UpgradePaymentType::Rewarded);
    // Speed is already at 1 by now, but the handler still works from the levels captured when the
    // row was built.
    EXPECT_EQ(row.NewUpgradeRequestHandler(false).Level, 0) << "it rebuilds the levels it was made from";
}

TEST_F(UpgradeControllerTest, EveryFewLevelsARowIsPaidForWithAVideo) {
    StartWith(ThreeRows);
    Player().SetCurrencyAmount(1e6f);
    struct Case {
        const char* Interval;
        int Level;
        bool Rewarded;
    };
    // The level is the one before the upgrade, so with an interval of 5 the steps from 4 to 5 and
    // from 9 to 10 are the rewarded ones. Zero turns the rule off, -1 acts like 1, and the very
    // first upgrade from level 0 is exempt even with an interval of 1.
    for (const Case& test : {Case{"5", 4, true},
                             {"5", 3, false},
                             {"5", 5, false},
                             {"5", 9, true},
                             {"5", 0, false},
                             {"0", 4, false},
                             {"1", 1, true},
                             {"-1", 3, true},
                             {"1", 0, false}}) {
        // The doubled braces are fmt's escape for literal ones. The interval is read from the
        // current settings, so the controller need not be initialized again for each case.
        UseRemoteSettings(
            fmt::format(R"({{"newUpgradeSystemEnabled":true,"nusFreeUpgradeInterval":{}}})", test.Interval));
        // A price of 100 is far below the million coins held, which leaves the interval alone to
        // decide.
        EXPECT_EQ(UpgradeController::CheckIsNextUpgradeShouldBeRewarded(100, test.Level), test.Rewarded)
            << test.Interval << " " << test.Level;
    }
    EXPECT_TRUE(UpgradeController::CheckIsNextUpgradeShouldBeRewarded(2e6f, 3));
}

} // namespace

namespace {

TEST_F(UpgradeControllerTest, TheFreeOfferGoesToALowestUpgradeThatCouldHaveBeenBought) {
    StartWith(R"({"rewardedUpgradeEnabled":true})");
    Player().SetSpeedUpgradeLevel(2);
    Player().SetShootingPowerUpgradeLevel(1);
    Player().SetAgilityUpgradeLevel(1);
    Player().SetStrengthUpgradeLevel(3);
    Player().SetIncomeUpgradeLevel(1);
    std::vector<std::string> ids;
    for (const UpgradeData& row : RewardedUpgradeController::GetLowestLevelUpgrades())
        ids.push_back(row.UpgradeId);
    // Three upgrades tie at the lowest level, 1, and all are listed in row order; speed at 2 and
    // strength at 3 drop out.
    EXPECT_EQ(ids, (std::vector<std::string>{"ShootingPower", "Agility", "Income"}));

    RewardedUpgradeController offers;
    Player().SetPlayedMatchCountWithoutUpgrade(6);
    // The offer goes only to a player who could have paid: at level 1 the next step costs 3000, so
    // one coin less withholds it.
    Player().SetCurrencyAmount(2999);
    EXPECT_FALSE(offers.IsOpenNecessary()) << "the cheapest of them costs 3000";
    Player().SetCurrencyAmount(3000);
    EXPECT_TRUE(offers.IsOpenNecessary());

    // The offered row is granted without coins, and a paid upgrade starts the count again.
    const RewardedUpgradePopupParams offer = RewardedUpgradeController::GetParams();
    ASSERT_TRUE(Buy(offer.UpgradeData));
    EXPECT_EQ(Player().CurrencyAmount(), 3000);
    EXPECT_EQ(Player().PlayedMatchCountWithoutUpgrade(), 6);
    // Comes before the paid purchase, so that the controller is set up when that purchase takes
    // the count from 6 to 0.
    offers.Initialize();
    Player().SetCurrencyAmount(1e6f);
    ASSERT_TRUE(Buy(UpgradeController::GetSpeed(UpgradeController::GetPlayerUpgrades())));
    EXPECT_EQ(Player().PlayedMatchCountWithoutUpgrade(), 0);

    // Nothing is left to offer once the lowest upgrade is at the last level.
    for (const char* key : {"SpeedUpgradeLevel", "ShootingPowerUpgradeLevel", "AgilityUpgradeLevel",
                            "StrengthUpgradeLevel", "IncomeUpgradeLevel"})
        Orvanta::PlayerStats::Set(key, 10);
    // The purchase above reset the count, so it is put back to 6; otherwise the count, and not the
    // maxed levels, could be what withholds the offer.
    Player().SetPlayedMatchCountWithoutUpgrade(6);
    EXPECT_FALSE(offers.IsOpenNecessary());
}

} // namespace
