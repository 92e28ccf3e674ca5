#include "support/GameRun.h"
#include "support/ScriptedServer.h"

using Engine::Json;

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

// A server that sends its grants again at every handshake, after they were claimed and after one was merged into the
// other, has them paid once.
TEST(RewardScenario, AGrantDeliveredAgainAfterItsClaimIsNotPaidAgain) {
    const auto grant = [](int sourceId, int coins) {
        const Json reward = Json::Object({{"mode", 1}, {"rank", 3}, {"soft", coins}});
        return Json::Object({{"sourceType", 1}, {"sourceId", sourceId}, {"reward", reward.ToText()}});
    };
    const Json handshake = Json::Object({{"ServerReturnCode", 0},
                                         {"playerId", 77},
                                         {"gameSettings", "{}"},
                                         {"rewards", Json::Array({grant(5, 1250), grant(6, 250)}).ToText()}});
    ScriptedServer server;
    server.On("/tracker/initialize", ScriptedServer::Reply::Ok(handshake.ToText()));
    const TestProfile profile;
    {
        GameRun game(profile, {.Backend = server.Url()});
        game.Do({"until OrvRewardPopup 20", "wait 1", "tap Claim", "wait 2"});
    }
    EXPECT_EQ(profile.Read("CurrencyAmount").AsFloat(), 1500);
    {
        GameRun game(profile, {.Backend = server.Url()});
        game.Do({"until Play", "wait 2"});
        EXPECT_EQ(game.Do("ui")["popup"].AsString(), std::nullopt);
    }
    EXPECT_EQ(server.Requests("/tracker/initialize").size(), 2u);
    EXPECT_EQ(profile.Read("CurrencyAmount").AsFloat(), 1500);
}

} // namespace
