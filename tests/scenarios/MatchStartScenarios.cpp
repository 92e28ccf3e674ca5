#include "support/GameRun.h"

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

} // namespace
