/*
 * Plays the stretch between the tap on Play and the first moments of play, and checks the
 * countdown, the opponent's announcement and a finger held across kick-off. Each case starts its
 * own game on a new profile, so nothing carries over. The tests learn what happened by sampling:
 * they let a little game time pass, take a snapshot with ui or match, and look at what it shows.
 */
#include "support/GameRun.h"
#include "support/UiSnapshot.h"

#include <fmt/ranges.h>

#include <algorithm>

using Engine::Json;

namespace {

/// The numbers that the versus screen counts down, each once, from the tap on Play until play has begun.
std::vector<std::string> CountdownShown(GameRun& game) {
    std::vector<std::string> shown;
    game.Do({"until Play", "tap Play"});
    // At most 100 looks 0.2 seconds apart, about 20 seconds in all, so the loop also ends when a
    // match never starts; the caller then checks for itself that play has begun.
    for (int look = 0; look < 100 && !game.Do("match")["playing"].AsBool().value_or(false); ++look) {
        for (const Json& widget : game.Do("ui")["widgets"].Items()) {
            const std::string text = widget["text"].AsString().value_or("");
            // Compares with the last entry alone, which folds the looks that fall on the same
            // number: 3, 3, 2, 2, 1 becomes 3, 2, 1.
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

TEST(MatchStartScenario, TheOpponentIsAnnouncedFoundWithTheFinalCardNotBefore) {
    const TestProfile profile;
    GameRun game(profile);
    game.Do({"until Play", "tap Play"});
    std::string names;
    int changes = 0;
    int lastChange = 0;
    int announced = -1;
    // Looks on for 30 frames after the announcement, so that a name changing late still moves
    // lastChange past announced and fails the check below.
    for (int frame = 0; frame < 300 && (announced < 0 || frame < announced + 30); ++frame) {
        const Json ui = game.Do({"wait 0.0167", "ui"});
        std::vector<std::string> shown;
        for (const Json& widget : ui["widgets"].Items()) {
            if (widget["name"] == Json("Name"))
                shown.push_back(Text(widget["text"]));
        }
        // Sorted, so that only different names count as a change, not another order of the
        // widgets.
        std::ranges::sort(shown);
        if (std::string joined = fmt::format("{}", fmt::join(shown, "|")); joined != names) {
            names = std::move(joined);
            ++changes;
            lastChange = frame;
        }
        if (announced < 0 && !WidgetNamed(ui, "OpponentFound").IsNull())
            announced = frame;
    }
    EXPECT_GT(changes, 5) << "the roulette runs";
    ASSERT_GE(announced, 0);
    EXPECT_GE(announced, lastChange) << "announced while the cards still rolled";
    EXPECT_LE(announced, lastChange + 3) << "and as the last one landed";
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
        // No up follows the moves, so the finger is still down when play begins.
        game.Do({"down 270 700", "move 270 660", "move 270 600", "kickoff", "wait 0.8"});
        const Json human = game.Do("match")["characters"][0];
        ASSERT_TRUE(human["human"].AsBool().value_or(false));
        EXPECT_EQ(human["state"].AsString(), "Running") << when.Settings;
        EXPECT_GT(human["speed"].AsDouble().value_or(0), 3) << when.Settings;
    }
}

} // namespace
