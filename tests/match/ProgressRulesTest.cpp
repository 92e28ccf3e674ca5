/*
 * Checks the rules that hang on the player's level and wins: how the two move, what a win pays,
 * how hard a match is and when a special offer is due. Much of the input comes from the shared
 * PlayerData and the remote settings rather than from arguments, so a test puts the player in
 * place with Reach, adjusts the settings and then asks the rule. Player state carries over from
 * step to step, so the order within a test counts.
 */
#include "data/PlayerData.h"
#include "match/GameController.h"
#include "match/difficulty/DifficultyModel.h"
#include "match/flow/LevelProgress.h"
#include "match/flow/SpecialOffers.h"
#include "progression/upgrades/UpgradeController.h"
#include "support/EngineTest.h"
#include "support/RemoteSettings.h"
#include "support/SmallCatalogue.h"

using namespace Game;

namespace {

class ProgressRulesTest : public EngineTest {
protected:
    // The thresholds are static, so each test loads the configured ones again; a table left by
    // another test would change how many wins a level takes.
    ProgressRulesTest() { LevelProgress::SetRequiredWinThresholds(GameConfig::Instance().RequiredWinThresholds); }

    void Reach(int level, int wins) {
        _player.SetLevel(level);
        _player.SetWinCountAtCurrentLevel(wins);
    }

    std::pair<int, int> Progress() const { return {_player.Level(), _player.WinCountAtCurrentLevel()}; }

    PlayerData& _player = PlayerData::Instance();
};

TEST_F(ProgressRulesTest, WinsRaiseTheLevelAndALossCostsOne) {
    LevelProgress::RecordWin();
    LevelProgress::RecordWin();
    // The first win completes level 1 and restarts the count, the second is counted at level 2.
    EXPECT_EQ(Progress(), std::pair(2, 1));
    LevelProgress::RecordLoss();
    LevelProgress::RecordLoss();
    // The second loss finds no win left to take: the count stops at 0 and the level stays.
    EXPECT_EQ(Progress(), std::pair(2, 0));
    EXPECT_EQ(_player.CurrentWinStreak(), 2);

    Reach(100, 9);
    LevelProgress::RecordWin();
    EXPECT_EQ(Progress(), std::pair(101, 0));

    // The second entry has no colon, so the whole text is refused. Level 3 keeps its 3 wins
    // instead of taking 9 from the valid first entry.
    EXPECT_FALSE(LevelProgress::SetRequiredWinThresholds("1:9, 2"));
    EXPECT_EQ(LevelProgress::RequiredWins(3), 3);
}

TEST_F(ProgressRulesTest, TheWinRewardGrowsWithTheSquareOfTheLevel) {
    // From level 1 to 10 the square grows by 99 and the reward by 518, about 5.23 for each unit.
    // Level 5 is 24 units up, which gives 100 + 126 = 226.
    for (const auto& [level, coins] : {std::pair{1, 100}, {2, 116}, {5, 226}, {10, 618}})
        EXPECT_EQ(GameController::CalculateCoinRewardForWin(level), coins) << level;
    EXPECT_EQ(GameController::CalculateCoinRewardForLevelUp(10), 1854);

    UpgradeController::Initialize();
    _player.SetIncomeUpgradeLevel(4);
    Reach(10, 0);
    EXPECT_EQ(GameController::CalculateCoinRewardForWin(10), 418);
    UseRemoteSettings(R"({"newUpgradeSystemEnabled":true})");
    _player.SetIncomeUpgradeLevel(0);
    EXPECT_EQ(GameController::CalculateCoinRewardForWin(10), 1100);
}

TEST_F(ProgressRulesTest, DifficultyRisesWithLevelsAndWins) {
    struct Case {
        int Level, Wins;
        float Default, Boids;
    };
    // At level 10 both models add 10 for two wins and 30 for three, while the default model gives
    // level 3 with two wins just half its level. Half of 300 would be 150, so the result is capped
    // at 100.
    const Case cases[] = {{1, 0, 0.5f, 0}, {3, 2, 1.5f, 2.0f / 6}, {10, 0, 5, 2},
                          {10, 2, 15, 12}, {10, 3, 35, 32},        {300, 0, 100, 100}};
    for (const Case& test : cases) {
        Reach(test.Level, test.Wins);
        EXPECT_FLOAT_EQ(DefaultDifficultyModel().Calculate(), test.Default) << test.Level << '/' << test.Wins;
        EXPECT_FLOAT_EQ(BoidsDifficultyModel().Calculate(), test.Boids) << test.Level << '/' << test.Wins;
    }
    // A maximum of 0 leaves no range to measure the level against, and each model still has to
    // return a plain number.
    UseRemoteSettings(R"({"maxDifficultyLevel":0})");
    Reach(6, 0);
    EXPECT_EQ(DefaultDifficultyModel().Calculate(), 100);
    EXPECT_EQ(BoidsDifficultyModel().Calculate(), 0);
}

TEST_F(ProgressRulesTest, OffersAreDueOnTheirLevelsWhileThereIsAPackToSell) {
    const SmallCatalogue catalogue;
    catalogue.Shop.Initialize();
    const auto isDueAt = [&](int level) {
        Reach(level, 0);
        // Clears the flag first, so that a true answer can come only from this call and not from
        // the level asked before.
        _player.SetShowSpecialOffer(false);
        SpecialOffers::ScheduleForLevel();
        return _player.ShowSpecialOffer();
    };
    UseRemoteSettings(R"({"spEnabled":true})");
    EXPECT_TRUE(isDueAt(6));
    EXPECT_FALSE(isDueAt(4) || isDueAt(7));
    UseRemoteSettings(R"({"spLevelInterval":0})");
    EXPECT_FALSE(isDueAt(6));
    // A group that does not exist falls back to the first, whose pack is still for sale, until it is owned.
    UseRemoteSettings(R"({"spLevelInterval":2,"psEquipmentGroup":7})");
    EXPECT_TRUE(isDueAt(6));
    _player.UnlockedPacks().Add("row");
    EXPECT_FALSE(isDueAt(6));
}

TEST_F(ProgressRulesTest, OffersTakeTurnsAndWaitWhenNoneApplies) {
    using SpecialOffers::Offer;
    const SmallCatalogue catalogue;
    catalogue.Shop.VipItemGroups.At(1).NoneRegionalDictionary.Add("velotrix_eq_santa", {"velotrix_eq_santa"});
    UseRemoteSettings(R"({"spEnabled":true,"xmasCostumeActive":true,"halloweenCostumeActive":true})");
    for (const Offer expected : {Offer::SantaPack, Offer::StarterPack, Offer::SantaPack}) {
        _player.SetShowSpecialOffer(true);
        // Taking an offer uses up the flag, so the second call finds nothing until the flag is set
        // again.
        EXPECT_EQ(SpecialOffers::TakeDue(), expected);
        EXPECT_EQ(SpecialOffers::TakeDue(), std::nullopt);
    }
    _player.UnlockedPacks().Add("row");
    _player.UnlockedPacks().Add("velotrix_eq_santa");
    _player.SetShowSpecialOffer(true);
    EXPECT_EQ(SpecialOffers::TakeDue(), std::nullopt);
    // With both packs owned nothing is taken, and the flag stays up for a later call.
    EXPECT_TRUE(_player.ShowSpecialOffer());
}

} // namespace
