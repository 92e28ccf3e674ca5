#include "engine/core/Assets.h"
#include "support/GameRun.h"

#include <optional>
#include <string>

using Engine::Json;

namespace {

constexpr const char* CoinRushOn =
    R"({"crEnabled": true, "crInitializeLevel": 0, "lootboxEnabled": false, "enableQuests": false})";

bool Succeeded(const Json& answer) {
    return answer["ok"].AsBool().value_or(false);
}

/// The first of these names that can be tapped, waiting up to a minute; empty when none comes.
std::string FirstTappable(GameRun& game, const std::vector<std::string>& names) {
    for (int second = 0; second < 60; ++second) {
        const Json screen = game.Do("ui");
        for (const std::string& name : names) {
            for (const Json& widget : screen["widgets"].Items()) {
                if (widget["name"].AsString() == name && widget["tappable"].AsBool().value_or(false))
                    return name;
            }
        }
        game.Do("wait 1");
    }
    return {};
}

/// The text of the visible widget of that name; none when it does not show.
std::optional<std::string> TextOf(GameRun& game, const std::string& name) {
    for (const Json& widget : game.Do("ui")["widgets"].Items()) {
        if (widget["name"].AsString() == name)
            return widget["text"].AsString().value_or("");
    }
    return std::nullopt;
}

/// Wins matches from the menu, one after the other, until a result offers Coin Rush, and takes it.
void WinUntilCoinRush(GameRun& game) {
    game.Do({"until Play 20", "wait 1", "tap Play"});
    for (int match = 0; match < 8; ++match) {
        game.Do({"kickoff", "goal home", "until GameOverPanel 30"});
        // A completed level first announces what it unlocked, an item at a time.
        std::string next;
        while ((next = FirstTappable(game, {"Use", "CoinRush", "Continue"})) == "Use")
            game.Do("tap Use");
        ASSERT_FALSE(next.empty()) << "the result has no way on";
        game.Do("tap " + next);
        if (next == "CoinRush")
            return;
    }
    FAIL() << "no win offered Coin Rush";
}

// A Coin Rush runs from its versus screen to its result, knocks bots down for coins, multiplies them by video and goes
// home; ordinary matches follow and a second Coin Rush runs as well as the first.
TEST(CoinRushScenario, TwoCoinRushesWithMatchesBetweenEarnAndGoHome) {
    TestProfile profile;
    GameRun game(profile, {.Settings = CoinRushOn});
    WinUntilCoinRush(game);
    EXPECT_TRUE(Succeeded(game.Do("until CoinRushPanel 10")));
    const Json played = game.Do("autoplay");
    const int earned = played["score"].AsInt().value_or(0);
    EXPECT_GT(earned, 10) << "the scripted finger knocks bots down";
    game.Do("until CoinRushOverPanel 5");
    const Json result = game.Do("ui");
    EXPECT_EQ(result["panel"].AsString(), "CoinRushOverPanel");
    game.Do("wait 2");
    EXPECT_EQ(TextOf(game, "EarnedCoinsText"), std::to_string(earned));
    const int balance = std::stoi(TextOf(game, "CoinsText").value_or("0"));
    // The video triples the earned coins: twice as many again are added, once, and the offer goes.
    game.Do({"tap Multiply", "wait 12"});
    EXPECT_EQ(TextOf(game, "EarnedCoinsText"), std::to_string(3 * earned));
    EXPECT_EQ(TextOf(game, "CoinsText"), std::to_string(balance + 2 * earned));
    EXPECT_FALSE(TextOf(game, "Multiply")) << "the button hides once the video has paid";
    game.Do({"tap Continue", "until MainMenuPanel 20"});
    const Json menu = game.Do("ui");
    EXPECT_EQ(menu["panel"].AsString(), "MainMenuPanel");

    // An ordinary match in between, lost so that nothing offers Coin Rush.
    game.Do({"wait 1", "tap Play", "kickoff", "goal away", "until GameOverPanel 30", "until Home 10", "tap Home",
             "until MainMenuPanel 20"});

    WinUntilCoinRush(game);
    game.Do({"until CoinRushPanel 10", "autoplay", "until CoinRushOverPanel 5", "wait 1", "tap Home",
             "until MainMenuPanel 20", "wait 1", "tap Play", "kickoff"});
    EXPECT_TRUE(Succeeded(game.Do("goal home"))) << "a match plays after Coin Rush";
    EXPECT_EQ(game.Finish(), 0);
}

// The settings that the README offers switch Coin Rush on from the first win, between matches of flocking bots.
TEST(CoinRushScenario, TheShowcaseSettingsOfferCoinRushAtTheFirstWin) {
    TestProfile profile;
    GameRun game(profile, {.Settings = Engine::Assets::ReadJson("settings/showcase.json").ToText()});
    game.Do({"until Play 20", "wait 1", "tap Play", "kickoff", "goal home", "until GameOverPanel 30"});
    // What the level unlocked comes first, then the gift box.
    std::string next;
    for (int popup = 0; popup < 5 && (next = FirstTappable(game, {"CoinRush", "Use", "Close"})) != "CoinRush"; ++popup)
        game.Do("tap " + next);
    ASSERT_EQ(next, "CoinRush");
    game.Do({"tap CoinRush", "until CoinRushPanel 10"});
    EXPECT_GT(game.Do("autoplay")["score"].AsInt().value_or(0), 10);
    EXPECT_TRUE(Succeeded(game.Do("until CoinRushOverPanel 5")));
    EXPECT_EQ(game.Finish(), 0);
}

// Under way, a Coin Rush shows its runner and its bots as a match shows its characters, each with its animation.
TEST(CoinRushScenario, ARushListsItsRunnerAndItsBots) {
    TestProfile profile;
    GameRun game(profile, {.Settings = CoinRushOn});
    WinUntilCoinRush(game);
    game.Do({"until CoinRushPanel 10", "autoplay 3"});
    const std::vector<Json> characters = game.Do("match")["characters"].Items();
    ASSERT_GT(characters.size(), 1U);
    const Json& runner = characters.front();
    EXPECT_EQ(runner["human"].AsBool(), true);
    EXPECT_EQ(runner["side"].AsString(), "home");
    EXPECT_EQ(runner["state"].AsString(), "Running");
    EXPECT_TRUE(runner["animation"].AsString());
    for (const Json& bot : std::vector(characters.begin() + 1, characters.end())) {
        EXPECT_EQ(bot["human"].AsBool(), false);
        EXPECT_EQ(bot["side"].AsString(), "away");
        EXPECT_TRUE(bot["animation"].AsString()) << bot.ToText();
    }
}

} // namespace
