#include "support/GameRun.h"

#include <cmath>

using Engine::Json;

namespace {

/// Whether some bot of that side holds the ball.
bool BotHasBall(const Json& match) {
    for (const Json& character : match["characters"].Items()) {
        if (character["hasBall"] == Json(true) && character["human"] != Json(true))
            return true;
    }
    return false;
}

bool AllFinite(const Json& match) {
    for (const Json& character : match["characters"].Items()) {
        for (const Json& coordinate : character["position"].Items()) {
            if (!std::isfinite(coordinate.AsDouble().value_or(NAN)))
                return false;
        }
    }
    return true;
}

// With both switches on, a bot's touch of the ball must not hand the finger a character without an agent.
TEST(BoidsScenario, FlockingBotsTakeTheBallAndPlayTwoMatchesToTheEnd) {
    TestProfile profile;
    // Past the level of the tutorial's bots, and past the upgrade screens' lessons, which would stand before Play.
    profile.Write(
        {{"Level", 8},
         {"CompletedTutorials", R"({"_list":["ClickUpgradesButton","BuyShootingUpgrade","NewUpgradeSystemSpeed"]})"}});
    GameRun game(profile, {.Settings = R"({"boidsEnabled": true, "characterSwitchEnabled": true})", .Seed = 5});
    game.Do({"until Play 30", "tap Play"});
    for (int match = 0; match < 2; ++match) {
        game.Do("kickoff");
        bool botHadBall = false;
        for (int look = 0; look < 20 && !botHadBall; ++look) {
            const Json state = game.Do("match");
            if (state["playing"] != Json(true))
                break;
            EXPECT_TRUE(AllFinite(state));
            botHadBall = BotHasBall(state);
            game.Do("wait 0.5");
        }
        EXPECT_TRUE(botHadBall);
        const Json result = game.Do("autoplay");
        EXPECT_GT(result["seconds"].AsDouble().value_or(0), 0);
        PassRankChange(game);
        game.Do("until GameOverPanel 30");
        // Whatever the result brings on top of it is closed, until the next match can start.
        bool next = false;
        for (int attempt = 0; attempt < 20 && !next; ++attempt) {
            next = game.Try("tap Continue")["ok"] == Json(true);
            if (!next)
                game.Try("tap Close");
            game.Do("wait 1");
        }
        ASSERT_TRUE(next);
    }
}

} // namespace
