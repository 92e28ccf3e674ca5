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

} // namespace
