#include "support/GameRun.h"
#include "support/UiSnapshot.h"

using Engine::Json;

namespace {

/// The numbers that the versus screen counts down, each once, from the tap on Play until play has begun.
std::vector<std::string> CountdownShown(GameRun& game) {
    std::vector<std::string> shown;
    game.Do({"until Play", "tap Play"});
    for (int look = 0; look < 100 && !game.Do("match")["playing"].AsBool().value_or(false); ++look) {
        for (const Json& widget : game.Do("ui")["widgets"].Items()) {
            const std::string text = widget["text"].AsString().value_or("");
            if (widget["name"] == Json("Countdown") && (shown.empty() || shown.back() != text))
                shown.push_back(text);
        }
        game.Do("wait 0.2");
    }
    return shown;
}

TEST(MatchStartScenario, TheVersusScreenCountsDownOnlyWhenServed) {
    for (const bool served : {false, true}) {
        const TestProfile profile;
        GameRun game(profile, {.Settings = served ? R"({"msaCountdownEnabled": true})" : "{}"});
        const std::vector<std::string> expected =
            served ? std::vector<std::string>{"3", "2", "1"} : std::vector<std::string>();
        EXPECT_EQ(CountdownShown(game), expected) << served;
        EXPECT_TRUE(game.Do("match")["playing"].AsBool().value_or(false)) << served;
    }
}

TEST(MatchStartScenario, AFingerHeldIntoKickOffSteersFromIt) {
    struct Case {
        const char* Settings;
        const char* Press; ///< When the finger goes down after the tap on Play.
        const char* Shown; ///< What the versus screen shows then.
    };
    const std::array cases = {Case{"{}", "wait 1.5", "FindingOpponent"},
                              Case{R"({"msaCountdownEnabled": true})", "wait 4.2", "Countdown"}};
    for (const Case& when : cases) {
        const TestProfile profile;
        GameRun game(profile, {.Settings = when.Settings});
        game.Do({"until Play", "tap Play", when.Press});
        EXPECT_FALSE(WidgetNamed(game.Do("ui"), when.Shown).IsNull()) << when.Shown;
        game.Do({"down 270 700", "move 270 660", "move 270 600", "kickoff", "wait 0.8"});
        const Json human = game.Do("match")["characters"][0];
        ASSERT_TRUE(human["human"].AsBool().value_or(false));
        EXPECT_EQ(human["state"].AsString(), "Running") << when.Settings;
        EXPECT_GT(human["speed"].AsDouble().value_or(0), 3) << when.Settings;
    }
}

} // namespace
