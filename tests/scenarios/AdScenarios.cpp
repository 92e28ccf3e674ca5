#include "support/GameRun.h"

using Engine::Json;

namespace {

/// At level 2 a single win completes nothing, so the result screen offers its multiplied coins at once.
const TestProfile::Rows SecondLevel{{"Level", 2}, {"WinCountAtCurrentLevel", 0}};

float CoinsAfterMultiply(const char* outcome) {
    TestProfile profile;
    profile.Write(SecondLevel);
    {
        GameRun game(profile);
        game.Do({"until Play", "wait 3"});
        game.Do(std::string("service ads ") + outcome);
        game.Do({"tap Play", "kickoff", "goal home", "until GameOverPanel 30", "until Multiply 20", "tap Multiply",
                 "wait 8"});
        game.Do({"until Home 20", "tap Home", "until MainMenuPanel"});
    }
    return profile.Read("CurrencyAmount").AsFloat().value_or(-1);
}

// A watched video triples the match's coins; one closed early pays nothing more.
TEST(AdScenario, OnlyAWatchedVideoMultipliesTheCoins) {
    const float skipped = CoinsAfterMultiply("skip");
    const float watched = CoinsAfterMultiply("watch");
    ASSERT_GT(skipped, 0);
    EXPECT_FLOAT_EQ(watched, 3 * skipped);
}

// Without an ad the player is told so, and the button works again once a video has loaded.
TEST(AdScenario, NoFillGivesNoticeAndTheButtonComesBack) {
    TestProfile profile;
    profile.Write(SecondLevel);
    GameRun game(profile);
    game.Do({"service ads nofill", "until Play", "wait 3"});
    game.Do({"tap Play", "kickoff", "goal home", "until GameOverPanel 30", "until Multiply 20", "tap Multiply"});
    EXPECT_EQ(game.Do("until AdsNotReadyOverlay 10")["ok"].AsBool(), true);
    game.Do({"until Close 5", "tap Close", "service ads watch"});
    game.Do({"until Multiply 20", "tap Multiply", "wait 8"});
    EXPECT_EQ(game.Try("until AdsNotReadyOverlay 1")["ok"].AsBool(), false);
}

// Offline the button is off and says why.
TEST(AdScenario, WithoutAConnectionTheVideoButtonIsOff) {
    TestProfile profile;
    profile.Write(SecondLevel);
    GameRun game(profile);
    game.Do(
        {"until Play", "wait 3", "tap Play", "kickoff", "net off", "goal home", "until GameOverPanel 30", "wait 6"});
    const Json ui = game.Do("ui");
    bool multiplyShown = false, multiplyTappable = true;
    for (const Json& widget : ui["widgets"].Items()) {
        if (widget["name"].AsString() == "Multiply") {
            multiplyShown = true;
            multiplyTappable = widget["tappable"].AsBool().value_or(true);
        }
    }
    EXPECT_TRUE(multiplyShown);
    EXPECT_FALSE(multiplyTappable);
}

// The rematch offer after a lost streak stands for longer than the head start of the way on.
TEST(AdScenario, TheRematchOfferOutlastsThreeSeconds) {
    TestProfile profile;
    profile.Write({{"Level", 3}, {"WinCountAtCurrentLevel", 1}});
    GameRun game(profile);
    game.Do({"until Play", "wait 3", "tap Play", "kickoff", "goal away", "until GameOverPanel 30", "until Rematch 10",
             "wait 3.5"});
    game.Do({"until Rematch 0.1", "tap Rematch", "wait 7", "kickoff"});
}

} // namespace
