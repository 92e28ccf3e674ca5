#include "engine/core/Assets.h"
#include "engine/text/Localization.h"
#include "support/GameRun.h"

#include <fmt/core.h>

#include <regex>
#include <set>

using Engine::Json;

namespace {

bool IsTrue(const Json& value) {
    return value.AsBool().value_or(false);
}

/// A term's key where its text belongs: the key itself, or a path of words such as "Menu/Play".
bool LooksLikeKey(const std::string& text, const std::set<std::string>& keys) {
    static const std::regex path(R"([A-Za-z]\w*/[A-Za-z])");
    return keys.contains(text) || std::regex_search(text, path);
}

/// Walks through every view that play reaches in one language, and reads each as it shows.
class Tour {
public:
    Tour(GameRun& game, std::string code) : _game(game), _code(std::move(code)) {
        const Json translated = Engine::Assets::ReadJson("terms/" + _code + ".json");
        for (const auto& term : Engine::Assets::ReadJson("terms/en.json").Members()) {
            const std::string& key = term.first;
            const std::string english = term.second.AsString().value_or("");
            _keys.insert(key);
            // Each language's own name shows in every language, on its flag.
            const std::optional<std::string> own = translated[key].AsString();
            if (key != "~Language" && own && *own != english)
                _english.insert(english);
        }
    }

    /// Reads what shows now: no text is cut off, lacks a glyph, shows a key or stays in English where it is translated.
    Json Look() {
        const Json ui = _game.Do("ui");
        std::string where;
        for (const char* layer : {"panel", "popup", "overlay"}) {
            if (const std::optional<std::string> view = ui[layer].AsString()) {
                _seen.insert(*view);
                where += " " + *view;
            }
        }
        for (const Json& widget : ui["widgets"].Items()) {
            const std::string name = widget["name"].AsString().value_or("");
            const std::string text = widget["text"].AsString().value_or("");
            const std::string said = fmt::format("{}:{} {} \"{}\"", _code, where, name, text);
            EXPECT_FALSE(IsTrue(widget["clipped"])) << said;
            EXPECT_FALSE(IsTrue(widget["missingGlyphs"])) << said;
            EXPECT_FALSE(LooksLikeKey(text, _keys)) << said;
            EXPECT_FALSE(_english.contains(text)) << said << " is English";
        }
        return ui;
    }

    void Do(std::initializer_list<const char*> commands) { _game.Do(commands); }

    /// Opens a view by a tap, reads it and gives its answer.
    Json Open(const std::string& tap, const std::string& view) {
        _game.Do({("tap " + tap).c_str(), ("until " + view + " 10").c_str(), "wait 1"});
        return Look();
    }

    /// Taps the first of these names that can be tapped now; false when none can.
    bool TapFirst(const Json& ui, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            for (const Json& widget : ui["widgets"].Items()) {
                if (widget["name"].AsString() == name && IsTrue(widget["tappable"])) {
                    _game.Do("tap " + name);
                    return true;
                }
            }
        }
        return false;
    }

    /// Reads every view on the way until that view shows or that widget can be tapped, answering each question on
    /// the way with the first of the names that it offers.
    testing::AssertionResult PassUntil(const std::string& target, const std::vector<std::string>& answers,
                                       int looks = 40) {
        Json ui;
        for (int look = 0; look < looks; ++look) {
            _game.Do("wait 1");
            ui = Look();
            for (const char* layer : {"panel", "popup", "overlay"}) {
                if (ui[layer].AsString() == target)
                    return testing::AssertionSuccess();
            }
            for (const Json& widget : ui["widgets"].Items()) {
                if (widget["name"].AsString() == target && IsTrue(widget["tappable"]))
                    return testing::AssertionSuccess();
            }
            TapFirst(ui, answers);
        }
        return testing::AssertionFailure() << target << " did not come; the screen ends at " << ui.ToText();
    }

    const std::set<std::string>& Seen() const { return _seen; }

private:
    GameRun& _game;
    std::string _code;
    std::set<std::string> _keys;
    std::set<std::string> _english; ///< English texts that this language says otherwise.
    std::set<std::string> _seen;
};

constexpr const char* TourSettings = R"({"crEnabled": true, "crInitializeLevel": 1, "showProfileVsScreen": true,
    "idfaAuthorizationWithCustomUi": true, "permissionInterval": 1, "matchTime": 20})";

constexpr const char* Tutorials = R"({"_list":["ClickUpgradesButton","BuyShootingUpgrade"]})";

const TestProfile::Rows TourPlayer{
    {"Level", 7}, {"WinCountAtCurrentLevel", 30}, {"CurrencyAmount", 500.0}, {"CompletedTutorials", Tutorials}};

/// The views that the tour reads, at least once each.
const std::vector<std::string> TourViews{"MainMenuPanel",
                                         "LanguagePopup",
                                         "UpgradePanel",
                                         "NotEnoughCoinsPopup",
                                         "QuestPanel",
                                         "CustomizationPanel",
                                         "PremiumShopPopup",
                                         "LeaderboardPopup",
                                         "PlayerInfoUpgradesOverlay",
                                         "NoInternetOverlay",
                                         "IDFAAuthorizationOverlay",
                                         "GeneralInfoPopup",
                                         "InGamePanel",
                                         "LeaderboardProgressPanel",
                                         "GameOverPanel",
                                         "LootBoxPopup",
                                         "CoinRushPanel",
                                         "CoinRushOverPanel"};

/// From the menu through every view of the menu, then a match with its versus screen, the rank change and the result,
/// reading each as it shows.
void TakeTheMenuAndAMatch(Tour& tour) {
    tour.Do({"tap Settings", "wait 1"});
    tour.Look();
    tour.Open("Language", "LanguagePopup");
    tour.Do({"tap Close", "until Play 5"});

    tour.Open("Upgrades", "UpgradePanel");
    // Short of coins, the player is offered some.
    tour.Do({"tap BuySpeed", "wait 1"});
    if (tour.Look()["popup"].AsString() == "NotEnoughCoinsPopup")
        tour.Do({"tap Close", "wait 1"});
    tour.Do({"tap Close", "until Play 5"});
    tour.Open("Quests", "QuestPanel");
    tour.Do({"tap Close", "until Play 5"});
    tour.Open("Customize", "CustomizationPanel");
    for (const char* tab : {"Uniforms", "Balls", "Fields", "VIP"}) {
        tour.Do({fmt::format("tap {}", tab).c_str(), "wait 1"});
        tour.Look();
    }
    tour.Do({"tap Close", "until Play 5"});
    tour.Open("Shop", "PremiumShopPopup");
    tour.Do({"tap Close", "until Play 5"});
    tour.Open("League", "LeaderboardPopup");
    tour.Open("Row", "PlayerInfoUpgradesOverlay");
    tour.Do({"tap Close", "wait 1", "tap Close", "until Play 5"});
    tour.Do({"net off", "wait 2", "tap NoAds"});
    tour.Do({"until NoInternetOverlay 5", "wait 1"});
    tour.Look();
    tour.Do({"tap Close", "wait 1", "net on", "wait 2"});

    tour.Do({"tap Play", "wait 1"});
    tour.Look();
    tour.Do({"kickoff", "wait 1"});
    tour.Look();
    tour.Do({"goal home", "wait 1"});
    tour.Look();
}

/// The same, and on through the level's unlock and gift box, and Coin Rush to its result.
void TakeTheTour(Tour& tour) {
    TakeTheMenuAndAMatch(tour);
    ASSERT_TRUE(tour.PassUntil("CoinRushPanel", {"Later", "Option2", "Use", "Close", "CoinRush"}));
    tour.Do({"autoplay", "until CoinRushOverPanel 5", "wait 2"});
    tour.Look();
}

std::vector<std::string> Missed(const std::vector<std::string>& views, const std::set<std::string>& seen) {
    std::vector<std::string> missed;
    for (const std::string& view : views) {
        if (!seen.contains(view))
            missed.push_back(view);
    }
    return missed;
}

class LanguageScenario : public testing::TestWithParam<std::string> {};

// Every view that play reaches reads whole in every language, the tracking pre-prompt and the push question of an
// Apple phone and the no-internet notice among them.
TEST_P(LanguageScenario, EveryViewReadsWhole) {
    const std::string code = GetParam();
    TestProfile profile;
    profile.Write(TourPlayer);
    profile.Write({{"Language", code}});
    GameRun game(profile, {.Settings = TourSettings, .Options = {"--platform", "ios"}});
    Tour tour(game, code);

    ASSERT_TRUE(tour.PassUntil("Play", {"Later"}));
    TakeTheTour(tour);
    EXPECT_THAT(Missed(TourViews, tour.Seen()), testing::IsEmpty());
}

// The views of the other designs read whole as well: a stored league reward, a level's unlock without gift boxes with
// the energy bar's popup on its result, the result of a loss, and the tap-timing result of a win.
TEST_P(LanguageScenario, TheOtherDesignsReadWhole) {
    const std::string code = GetParam();
    TestProfile profile;
    profile.Write({{"Language", code},
                   {"Level", 4},
                   {"WinCountAtCurrentLevel", 30},
                   {"CompletedTutorials", Tutorials},
                   {"UnclaimedRewards",
                    R"({"_list":[{"sourceType":1,"sourceId":5,"reward":"{\"mode\":1,\"rank\":3,\"soft\":1250}"}]})"}});
    std::set<std::string> seen;
    {
        GameRun game(profile, {.Settings = R"({"lootboxEnabled": false, "enableEnergy": true})"});
        Tour tour(game, code);
        ASSERT_TRUE(tour.PassUntil("OrvRewardPopup", {}));
        ASSERT_TRUE(tour.PassUntil("Play", {"Close"}));
        tour.Do({"tap Play", "kickoff", "goal home"});
        ASSERT_TRUE(tour.PassUntil("Home", {"Close"}));
        tour.Open("AddEnergy", "EnergyPopup");
        tour.Do({"tap Close", "wait 1", "tap Home"});
        ASSERT_TRUE(tour.PassUntil("Play", {"Close"}));
        tour.Do({"tap Play", "kickoff", "goal away"});
        ASSERT_TRUE(tour.PassUntil("Home", {"Close"}));
        seen = tour.Seen();
    }
    GameRun game(profile, {.Settings = R"({"tapTimingGameOverEnabled": true})"});
    Tour tour(game, code);
    ASSERT_TRUE(tour.PassUntil("Play", {"Close"}));
    tour.Do({"tap Play", "kickoff", "goal home"});
    ASSERT_TRUE(tour.PassUntil("Home", {"Close", "Use"}));
    seen.insert(tour.Seen().begin(), tour.Seen().end());

    EXPECT_THAT(
        Missed({"OrvRewardPopup", "UnlockPopup", "EnergyPopup", "GameOverPanel", "TapTimingGameOverPanel"}, seen),
        testing::IsEmpty());
}

/// What each widget in sight says, with the figures of the clocks left out, since they run on.
std::vector<std::string> TextsInSight(const Json& ui) {
    static const std::regex clock(R"(\d+:\d\d:\d\d)");
    std::vector<std::string> texts;
    for (const Json& widget : ui["widgets"].Items()) {
        const std::string text = std::regex_replace(widget["text"].AsString().value_or(""), clock, "h:mm:ss");
        if (!text.empty())
            texts.push_back(widget["name"].AsString().value_or("") + ": " + text);
    }
    return texts;
}

/// The menu, then the views that it opens, each as it reads.
std::vector<std::vector<std::string>> ReadMenuAndViews(GameRun& game) {
    std::vector<std::vector<std::string>> read{TextsInSight(game.Do({"until Play 10", "wait 1", "ui"}))};
    for (const auto& [tap, view] : {std::pair{"Quests", "QuestPanel"},
                                    {"Customize", "CustomizationPanel"},
                                    {"Shop", "PremiumShopPopup"},
                                    {"League", "LeaderboardPopup"}}) {
        game.Do({fmt::format("tap {}", tap).c_str(), fmt::format("until {} 10", view).c_str(), "wait 1"});
        read.push_back(TextsInSight(game.Do("ui")));
        game.Do({"tap Close", "until Play 10", "wait 1"});
    }
    return read;
}

// A language chosen on the menu reaches every text in sight at once, the levels and prices of the upgrade cards among
// them, and the views that had been read in the language before read afterwards as in a game started in the new one.
TEST(LanguageSwitchScenario, EveryTextFollowsTheLanguageChosen) {
    const TestProfile::Rows player{
        {"Level", 4},
        {"WinCountAtCurrentLevel", 1},
        {"SpeedUpgradeLevel", 5},
        {"CurrencyAmount", 123456.0},
        {"CompletedTutorials", R"({"_list":["ClickUpgradesButton","BuyShootingUpgrade","NewUpgradeSystemSpeed"]})"}};
    const GameRun::Setup setup{.Settings = R"({"newUpgradeSystemEnabled": true})"};

    TestProfile switched;
    switched.Write(player);
    switched.Write({{"Language", "de"}});
    GameRun game(switched, setup);
    game.Do("service ads nofill"); // a banner would come whenever it loads
    ReadMenuAndViews(game);
    game.Do({"tap Settings", "wait 1", "tap Language", "until LanguagePopup", "tap en", "until Play 5"});
    const auto read = ReadMenuAndViews(game);

    TestProfile english;
    english.Write(player);
    english.Write({{"Language", "en"}});
    GameRun fresh(english, setup);
    fresh.Do("service ads nofill");
    const auto expected = ReadMenuAndViews(fresh);
    for (size_t view = 0; view < expected.size(); ++view)
        EXPECT_THAT(read.at(view), testing::ElementsAreArray(expected[view])) << view;
}

// Every view built in one language reads in another chosen later, when it shows again: the tour is taken in
// English, and then again, as far as a second match, in each language chosen on the menu.
TEST(LanguageSwitchScenario, EveryViewBuiltBeforeASwitchReadsInTheLanguageChosen) {
    TestProfile profile;
    profile.Write(TourPlayer);
    profile.Write({{"Language", "en"}, {"CurrencyAmount", 0.0}});
    GameRun game(profile, {.Settings = TourSettings, .Options = {"--platform", "ios"}});
    {
        Tour english(game, "en");
        ASSERT_TRUE(english.PassUntil("Play", {"Later"}));
        TakeTheTour(english);
        ASSERT_TRUE(english.PassUntil("Play", {"Home", "Close", "Later", "Option2"}));
    }
    for (const char* code : {"de", "ar", "ja"}) {
        game.Do({"tap Settings", "wait 1", "tap Language", "until LanguagePopup 5", "wait 1",
                 fmt::format("tap {}", code).c_str(), "until Play 5", "wait 1"});
        Tour tour(game, code);
        TakeTheMenuAndAMatch(tour);
        ASSERT_TRUE(tour.PassUntil("Play", {"Home", "Close", "Later", "Option2"}));
        // Those that come once, or at a level's end, after a climb or while coins are short.
        EXPECT_THAT(Missed(TourViews, tour.Seen()),
                    testing::IsSubsetOf({"IDFAAuthorizationOverlay", "LootBoxPopup", "CoinRushPanel",
                                         "CoinRushOverPanel", "LeaderboardProgressPanel", "NotEnoughCoinsPopup"}))
            << code;
    }
}

// The rating prompt, set up as the game starts, asks in the language chosen since, in its turn after a match.
TEST(LanguageSwitchScenario, TheRatingPromptAsksInTheLanguageChosenAfterItWasSetUp) {
    TestProfile profile;
    profile.Write({{"Language", "en"},
                   {"Level", 2},
                   {"WinCountAtCurrentLevel", 0},
                   {"NextTimeInterstitialWillBeWatched", "01/01/2030 00:00:00"},
                   {"TotalInterstitialCount", 4}});
    GameRun game(profile);
    game.Do({"until Play", "wait 3", "tap Settings", "wait 1", "tap Language", "until LanguagePopup 5", "wait 1",
             "tap de", "until Play 5", "wait 1"});
    game.Do({"tap Play", "kickoff", "goal home", "until GameOverPanel 30", "wait 3"});
    const std::vector<Json> shown = profile.Journal("rating", "Gefällt dir Velotrix?");
    ASSERT_EQ(shown.size(), 1U) << Json::Array(profile.Journal("rating")).ToText();
    EXPECT_EQ(shown[0]["call"].AsString(), "show");
}

std::vector<std::string> LanguageCodes() {
    std::vector<std::string> codes;
    for (const Engine::Localization::Language& language : Engine::Localization::Languages())
        codes.emplace_back(language.Code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(, LanguageScenario, testing::ValuesIn(LanguageCodes()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
