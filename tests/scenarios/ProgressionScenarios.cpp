#include "support/GameRun.h"
#include "support/UiSnapshot.h"

#include <algorithm>

using Engine::Json;

namespace {

bool CanTap(const Json& ui, const std::string& name) {
    return WidgetNamed(ui, name)["tappable"].AsBool().value_or(false);
}

int Number(const Json& widget) {
    std::string digits = Text(widget["text"]);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return digits.empty() ? -1 : std::stoi(digits);
}

/// The character that the finger steers.
Json Human(const Json& match) {
    for (const Json& character : match["characters"].Items()) {
        if (character["human"].AsBool().value_or(false))
            return character;
    }
    ADD_FAILURE() << "no human in " << match.ToText();
    return {};
}

/// What the journey met, each once, in the order it came.
class Milestones {
public:
    void Meet(const std::string& name) {
        if (!Met(name))
            _order.push_back(name);
    }
    bool Met(const std::string& name) const { return std::ranges::find(_order, name) != _order.end(); }
    const std::vector<std::string>& Order() const { return _order; }

private:
    std::vector<std::string> _order;
};

/// Taps through whatever comes between the end of a match and the menu, as a player who takes every gift would.
void BackToTheMenu(GameRun& game, Milestones& met) {
    for (int step = 0; step < 40; ++step) {
        game.Do("wait 1");
        const Json ui = game.Do("ui");
        const std::string panel = Text(ui["panel"]), popup = Text(ui["popup"]);
        if (popup == "LootBoxPopup") {
            met.Meet("lootbox");
            for (const char* button : {"OpenWithVideo", "GiftBox", "Claim", "Close"}) {
                if (CanTap(ui, button)) {
                    game.Do(std::string("tap ") + button);
                    break;
                }
            }
        } else if (panel == "LeaderboardProgressPanel" && CanTap(ui, "Close")) {
            game.Do("tap Close");
        } else if (panel == "QuestPanel") {
            met.Meet("quests");
            game.Do(CanTap(ui, "Claim") ? "tap Claim" : "tap Done");
        } else if (!popup.empty() || !ui["overlay"].IsNull()) {
            for (const char* button : {"Claim", "Close"}) {
                if (CanTap(ui, button)) {
                    game.Do(std::string("tap ") + button);
                    break;
                }
            }
        } else if (panel == "MainMenuPanel") {
            return;
        } else if (panel == "GameOverPanel" && CanTap(ui, "Home")) {
            game.Do("tap Home");
        }
    }
    FAIL() << "no way back to the menu: " << game.Do("ui").ToText();
}

// A new player reaches level 7 by playing and tapping alone, and on the way is given gift boxes, then quests, then
// the item shop, then is shown the upgrades and buys some, each of which shows on the pitch.
TEST(ProgressionScenario, AFreshPlayerReachesLevelSevenMeetingEachReasonToPlayInTurn) {
    TestProfile profile;
    GameRun game(profile);
    Milestones met;
    Json plain, upgraded; // The human's stats before the upgrades and after.
    game.Do({"until MainMenuPanel", "wait 2"});
    for (int match = 0; match < 40; ++match) {
        Json menu = game.Do("ui");
        const int level = Number(WidgetNamed(menu, "CurrentLevel"));
        if (level >= 7)
            break;

        // With a hat's price in hand, the shop: try one hat on, then buy another, which the character wears.
        if (met.Met("quests") && !met.Met("shop") && Number(WidgetNamed(menu, "CoinsText")) >= 1000 &&
            CanTap(menu, "Customize")) {
            met.Meet("shop");
            game.Do({"tap Customize", "until CustomizationPanel 5", "wait 1", "tap Hat3", "wait 1"});
            EXPECT_EQ(game.Do("outfit")["hat"].AsInt(), 3);
            const int coins = Number(WidgetNamed(menu, "CoinsText"));
            game.Do({"tap BuyHat2", "wait 2"});
            const Json shop = game.Do("ui");
            if (shop["popup"].IsString() && CanTap(shop, "Close"))
                game.Do("tap Close");
            game.Do({"tap Close", "until MainMenuPanel 5", "wait 1"});
            menu = game.Do("ui");
            EXPECT_LT(Number(WidgetNamed(menu, "CoinsText")), coins);
        }

        // The upgrade tutorial covers all but its button; the first upgrade is free, and a paid one follows.
        if (!CanTap(menu, "Play") && CanTap(menu, "Upgrades")) {
            met.Meet("upgrade tutorial");
            game.Do({"tap Upgrades", "until UpgradePanel 5", "wait 1"});
            const Json panel = game.Do("ui");
            for (const Json& widget : panel["widgets"].Items()) {
                if (widget["text"].AsString() == "FREE" && widget["tappable"].AsBool().value_or(false))
                    game.Do("tap " + Text(widget["name"]));
            }
            game.Do({"wait 1", "tap BuySpeed", "wait 1", "tap Close", "until MainMenuPanel 5", "wait 1"});
            met.Meet("upgrades");
        }

        game.Do({"tap Play", "kickoff"});
        const Json human = Human(game.Do("match"));
        if (met.Met("shop")) {
            EXPECT_EQ(human["hat"].AsInt(), 2);
        }
        (met.Met("upgrades") ? upgraded : plain) = human["stats"];
        game.Do("autoplay");
        BackToTheMenu(game, met);
        if (testing::Test::HasFatalFailure())
            return;
    }
    EXPECT_EQ(game.Do("outfit")["hat"].AsInt(), 2);
    game.Do("screenshot " + (profile.Folder() / "menu.png").string());
    const Json menu = game.Do("ui");
    EXPECT_EQ(Number(WidgetNamed(menu, "CurrentLevel")), 7);
    EXPECT_THAT(met.Order(), testing::ElementsAre("lootbox", "quests", "shop", "upgrade tutorial", "upgrades"));
    EXPECT_GT(upgraded["baseSpeed"].AsFloat(), plain["baseSpeed"].AsFloat());
    EXPECT_GT(upgraded["shootingPower"].AsFloat(), plain["shootingPower"].AsFloat());
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(profile.Read("CurrentHat").AsInt(), 2);
    EXPECT_EQ(profile.Read("SpeedUpgradeLevel").AsInt(), 1);
    EXPECT_EQ(profile.Read("ShootingPowerUpgradeLevel").AsInt(), 1);
}

// A gift box that cannot be opened by video is opened directly when no video comes, and closes without a connection,
// which leaves the result screen's way home.
TEST(ProgressionScenario, AGiftBoxWithoutAVideoHasAWayOut) {
    for (const bool offline : {false, true}) {
        TestProfile profile;
        profile.Write({{"Level", 5},
                       {"WinCountAtCurrentLevel", 10},
                       {"OpenedFirstLootbox", true},
                       {"CompletedTutorials", R"({"_list":["ClickUpgradesButton","BuyShootingUpgrade"]})"}});
        GameRun game(profile,
                     {.Options = offline ? std::vector<std::string>{"--offline"} : std::vector<std::string>{}});
        game.Do({"service ads nofill", "until Play", "wait 2", "tap Play", "kickoff", "goal home"});
        PassRankChange(game);
        game.Do({"until LootBoxPopup 30", "wait 2"});
        Json ui = game.Do("ui");
        EXPECT_FALSE(CanTap(ui, "OpenWithVideo"));
        EXPECT_EQ(CanTap(ui, "Open"), !offline);
        game.Do(offline ? "tap Close" : "tap Open");
        if (!offline)
            game.Do({"until Claim 10", "tap Claim"});
        ui = game.Do({"until Home 10", "ui"});
        EXPECT_EQ(ui["popup"].AsString(), std::nullopt);
        game.Do({"tap Home", "until MainMenuPanel 10"});
    }
}

// The item that the tap-timing result has filled is offered for a video; a refused video keeps the offer, and
// declining it closes the popup.
TEST(ProgressionScenario, TheFilledItemsOfferClosesWhenDeclined) {
    TestProfile profile;
    GameRun game(profile, {.Settings = R"({"tapTimingGameOverEnabled": true})"});
    game.Do({"until Play", "wait 2", "tap Play", "kickoff", "goal home", "until TapTimingGameOverPanel 30", "wait 3",
             "until Home 10", "tap Home", "until Play 20", "wait 2", "tap Play", "kickoff", "goal home",
             "until RewardAdPopup 30", "wait 2"});
    Json ui = game.Do({"service ads skip", "tap GetItem", "wait 10", "ui"});
    EXPECT_EQ(ui["popup"].AsString(), "RewardAdPopup");
    ui = game.Do({"tap NoThanks", "wait 2", "ui"});
    EXPECT_EQ(ui["popup"].AsString(), std::nullopt);
    EXPECT_TRUE(CanTap(ui, "Home"));
}

// What is tried on in the item shop shows on the menu's character until the shop closes, and what is worn then shows
// in the next match.
TEST(ProgressionScenario, TheMenusCharacterWearsWhatIsTriedOnAndTheMatchWhatIsBought) {
    TestProfile profile;
    profile.Write({{"Level", 6},
                   {"CurrencyAmount", 5000.0f},
                   {"CompletedTutorials", R"({"_list":["ClickUpgradesButton","BuyShootingUpgrade"]})"}});
    GameRun game(profile);
    game.Do({"until Play", "wait 2"});
    const Json before = game.Do("outfit");
    game.Do({"tap Customize", "until CustomizationPanel 5", "wait 1", "tap Hat3", "wait 1"});
    EXPECT_EQ(game.Do("outfit")["hat"].AsInt(), 3);
    game.Do({"tap Uniforms", "wait 1", "tap Uniform3", "wait 1"});
    Json worn = game.Do("outfit");
    EXPECT_EQ(worn["uniform"].AsInt(), 3);
    EXPECT_EQ(worn["hat"].AsInt(), 3);
    game.Do({"tap Close", "until Play 5", "wait 1"});
    EXPECT_EQ(game.Do("outfit"), before);
    game.Do({"tap Customize", "until CustomizationPanel 5", "wait 1", "tap BuyHat4", "wait 2", "tap Close",
             "until Play 5", "wait 1"});
    EXPECT_EQ(game.Do("outfit")["hat"].AsInt(), 4);
    const Json human = Human(game.Do({"tap Play", "kickoff", "match"}));
    EXPECT_EQ(human["hat"].AsInt(), 4);
    EXPECT_EQ(human["uniform"], before["uniform"]);
}

} // namespace
