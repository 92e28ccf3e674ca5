#include "support/GameRun.h"
#include "support/UiSnapshot.h"

using Engine::Json;

namespace {

// The first level needs one win, and the coins are those of the level that it leads to.
TEST(MatchScenario, AWonMatchRaisesTheLevelAndItsCoinsOutlastARestart) {
    TestProfile profile;
    {
        GameRun game(profile);
        game.Do({"until Play", "wait 3", "tap Play", "kickoff", "goal home", "until GameOverPanel 30"});
        // The level-up's gift box comes first, opened with the video that is ready; an item in it leaves the coins
        // as they are.
        game.Do({"until LootBoxPopup 20", "tap OpenWithVideo", "until Claim 15", "tap Claim"});
        game.Do({"until Home 20", "tap Home", "until MainMenuPanel"});
    }
    GameRun game(profile);
    const Json ui = game.Do({"until Play", "ui"});
    EXPECT_EQ(WidgetNamed(ui, "CurrentLevel")["text"].AsString(), "2");
    EXPECT_EQ(WidgetNamed(ui, "CoinsText")["text"].AsString(), "106");
    EXPECT_EQ(profile.Read("Level").AsInt(), 2);
    EXPECT_EQ(profile.Read("CurrencyAmount").AsFloat(), 106);
    EXPECT_EQ(profile.Read("PlayedMatchCount").AsInt(), 1);
}

TEST(MatchScenario, TheDragHintGoesWhenTimeIsUp) {
    const TestProfile profile;
    GameRun game(profile, {.Settings = R"({"matchTime": 6, "extraTime": 1})"});
    game.Do({"until Play", "tap Play", "kickoff", "wait 2.5"});
    EXPECT_FALSE(WidgetNamed(game.Do("ui"), "DragToMove").IsNull()) << "a beginner who does not drag is shown how";
    Json ui;
    for (int look = 0; look < 100 && WidgetNamed(ui, "TimesUpText").IsNull(); ++look)
        ui = game.Do({"wait 0.1", "ui"});
    ASSERT_FALSE(WidgetNamed(ui, "TimesUpText").IsNull());
    EXPECT_TRUE(WidgetNamed(ui, "DragToMove").IsNull());
    EXPECT_TRUE(WidgetNamed(game.Do({"wait 2", "ui"}), "DragToMove").IsNull());
}

// At the end of a won match the player's character cheers and the other side despairs, as their animations show.
TEST(MatchScenario, TheEndOfAWonMatchShowsInTheCharactersAnimations) {
    TestProfile profile;
    GameRun game(profile, {.Settings = R"({"matchTime": 5})"});
    game.Do({"until Play", "wait 2", "tap Play", "kickoff"});
    for (const Json& character : game.Do("match")["characters"].Items())
        EXPECT_EQ(character["animation"].AsString(), "Locomotion");
    const Json score = game.Do("autoplay")["score"];
    ASSERT_GT(score[0].AsInt(), score[1].AsInt());
    game.Do("wait 1");
    for (const Json& character : game.Do("match")["characters"].Items()) {
        if (character["human"].AsBool() == true) {
            EXPECT_EQ(character["animation"].AsString(), "Cheer");
        } else if (character["side"].AsString() == "away") {
            EXPECT_EQ(character["animation"].AsString(), "Despair");
        }
    }
}

} // namespace
