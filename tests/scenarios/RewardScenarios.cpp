#include "support/GameRun.h"

namespace {

// Without lootboxes a completed level announces what it unlocked, and the result's buttons follow.
TEST(RewardScenario, WithoutLootboxesALevelUpShowsItsUnlockThenTheWayOn) {
    TestProfile profile;
    GameRun game(profile, {.Settings = R"({"lootboxEnabled": false})"});
    game.Do({"until Play", "wait 3", "tap Play", "kickoff", "goal home", "until GameOverPanel 30"});
    EXPECT_TRUE(game.Do("until UnlockPopup 20")["ok"].AsBool().value_or(false));
    game.Do({"tap Use", "until Continue 10", "tap Continue", "until InGamePanel 10"});
    EXPECT_NE(profile.Read("UnlockedUniforms").AsString().value_or(""), R"({"_list":[0]})");
}

// The gauge's video multiplies the coins, the screen goes home, and the item has begun to fill.
TEST(RewardScenario, TheTapTimingResultMultipliesByTheGaugeAndGoesHome) {
    TestProfile profile;
    {
        GameRun game(profile, {.Settings = R"({"tapTimingGameOverEnabled": true})"});
        game.Do({"until Play", "wait 3", "tap Play", "kickoff", "goal home", "until TapTimingGameOverPanel 30"});
        game.Do({"until Multiply 15", "tap Multiply"});
        EXPECT_TRUE(game.Do("until MainMenuPanel 20")["ok"].AsBool().value_or(false));
    }
    EXPECT_GT(profile.Read("CurrencyAmount").AsFloat().value_or(0), 106);
    EXPECT_EQ(profile.Read("CurrentUnlockPercentage").AsInt(), 50);
}

// A stored league reward shows at the start and is paid when its popup is closed.
TEST(RewardScenario, AStoredLeagueRewardIsPaidOnceWhenItsPopupCloses) {
    TestProfile profile;
    profile.Write({{"UnclaimedRewards",
                    R"({"_list":[{"sourceType":1,"sourceId":5,"reward":"{\"mode\":1,\"rank\":3,\"soft\":1250}"}]})"}});
    {
        GameRun game(profile);
        game.Do({"until OrvRewardPopup 20", "wait 1", "tap Close", "wait 2"});
    }
    EXPECT_EQ(profile.Read("CurrencyAmount").AsFloat(), 1250);
    GameRun game(profile);
    game.Do({"until Play", "wait 2"});
    EXPECT_EQ(game.Do("ui")["popup"].AsString(), std::nullopt);
}

} // namespace
