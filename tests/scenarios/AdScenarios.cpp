#include "support/GameRun.h"
#include "support/Held.h"

using Engine::Json;

namespace {

/// At level 2 a single win completes nothing, so the result screen offers its multiplied coins at once.
const TestProfile::Rows SecondLevel{{"Level", 2}, {"WinCountAtCurrentLevel", 0}};

/// An interstitial's cooldown that ran out long ago, and survives the first session's postponement.
const TestProfile::Rows CooldownOver{{"NextTimeInterstitialWillBeWatched", "01/01/2030 00:00:00"}};

/// What the game calls itself and its opponent once the versus screen has settled on both: after the search for an
/// opponent, or at once for a rematch, which needs none.
std::vector<std::string> VersusNames(GameRun& game) {
    bool searched = false;
    for (int attempt = 0; attempt < 80; ++attempt) {
        std::vector<std::string> names;
        bool searching = false, versus = false;
        for (const Json& widget : game.Do("ui")["widgets"].Items()) {
            const std::string name = widget["name"].AsString().value_or("");
            if (name == "Name")
                names.push_back(widget["text"].AsString().value_or(""));
            searching = searching || name == "FindingOpponent";
            versus = versus || name == "Vs";
        }
        searched = searched || searching;
        if (names.size() == 2 && (versus || (searched && !searching)))
            return names;
        game.Do("wait 0.1");
    }
    ADD_FAILURE() << "no versus screen";
    return {};
}

/// The visible widget of that name, if there is one.
std::optional<Json> Widget(GameRun& game, const std::string& name) {
    for (const Json& widget : game.Do("ui")["widgets"].Items()) {
        if (widget["name"].AsString() == name)
            return widget;
    }
    return std::nullopt;
}

bool Shown(GameRun& game, const std::string& name) {
    return Widget(game, name).has_value();
}

bool Tappable(GameRun& game, const std::string& name) {
    const std::optional<Json> widget = Widget(game, name);
    return widget && (*widget)["tappable"].AsBool().value_or(false);
}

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

// A new player sees no interstitial for the first two minutes; after that one follows the match.
TEST(AdScenario, AnInterstitialFollowsAMatchOnceTheCooldownAllows) {
    TestProfile profile;
    profile.Write(SecondLevel);
    GameRun game(profile);
    game.Do({"until Play", "wait 3", "tap Play", "kickoff", "goal home", "until GameOverPanel 30"});
    EXPECT_EQ(profile.CountCalls("ads", "show", "interstitial"), 0);
    game.Do({"until Continue 20", "wait 120", "tap Continue", "kickoff", "goal home", "wait 12"});
    EXPECT_EQ(profile.CountCalls("ads", "show", "interstitial"), 1);
    EXPECT_EQ(profile.CountCalls("ads", "request", "interstitial"), 2); // the next one is on its way
    game.Finish();
    EXPECT_EQ(profile.Read("TotalInterstitialCount").AsInt(), 2); // counted when asked for and when watched
}

// The fifth interstitial gives its turn to the rating prompt, and the next match's interstitial waits for the
// cooldown that the prompt started.
TEST(AdScenario, TheRatingPromptTakesTheFifthInterstitialsTurn) {
    TestProfile profile;
    profile.Write(SecondLevel);
    profile.Write(CooldownOver);
    profile.Write({{"TotalInterstitialCount", 4}});
    GameRun game(profile);
    game.Do({"until Play", "wait 3", "tap Play", "kickoff", "goal home", "until GameOverPanel 30", "wait 3"});
    EXPECT_EQ(profile.CountCalls("rating", "show"), 1);
    EXPECT_EQ(profile.CountCalls("ads", "show", "interstitial"), 0);
    game.Finish();
    EXPECT_EQ(profile.Read("TotalInterstitialCount").AsInt(), 5);
    EXPECT_EQ(profile.Read("RateUsShown").AsInt(), 1);
}

struct RematchRun {
    std::vector<std::string> Before, After; ///< The names on the versus screens.
    Engine::Json WinCount;                  ///< Stored at the end.
};

/// A lost match that would end a streak of one win, and the rematch video watched or skipped.
RematchRun Rematch(const char* outcome) {
    TestProfile profile;
    profile.Write({{"Level", 3}, {"WinCountAtCurrentLevel", 1}});
    RematchRun run;
    GameRun game(profile);
    game.Do({"until Play", "wait 3", "tap Play"});
    run.Before = VersusNames(game);
    game.Do(std::string("service ads ") + outcome);
    game.Do({"kickoff", "goal away", "until GameOverPanel 30", "until Rematch 10", "tap Rematch", "wait 5"});
    if (std::string(outcome) == "watch") {
        run.After = VersusNames(game);
        game.Do("kickoff");
    }
    game.Do("wait 10");
    game.Finish();
    run.WinCount = profile.Read("WinCountAtCurrentLevel");
    return run;
}

// A watched video replays the same opponent with the streak kept; a skipped one leaves the offer to run out, which
// ends the streak.
TEST(AdScenario, OnlyAWatchedRematchVideoGivesTheRematch) {
    const RematchRun watched = Rematch("watch");
    ASSERT_EQ(watched.Before.size(), 2u);
    EXPECT_EQ(watched.After, watched.Before);
    EXPECT_EQ(watched.WinCount.AsInt(), 1);

    const RematchRun skipped = Rematch("skip");
    EXPECT_TRUE(skipped.After.empty());
    EXPECT_EQ(skipped.WinCount.AsInt(), 0);
}

// Left alone, the rematch offer stands for more than 3 s; then it is gone with the streak, and the way home remains.
TEST(AdScenario, TheRematchOfferRunsOutAndTheStreakWithIt) {
    TestProfile profile;
    profile.Write({{"Level", 3}, {"WinCountAtCurrentLevel", 1}});
    GameRun game(profile);
    game.Do({"until Play", "wait 3", "tap Play", "kickoff", "goal away", "until GameOverPanel 30", "until Rematch 10",
             "wait 3.5"});
    EXPECT_TRUE(Tappable(game, "Rematch"));
    game.Do("wait 6");
    EXPECT_FALSE(Tappable(game, "Rematch"));
    game.Do({"until Home 10", "tap Home", "until MainMenuPanel 10"});
    game.Finish();
    EXPECT_EQ(profile.Read("WinCountAtCurrentLevel").AsInt(), 0);
}

// Right after the rating prompt the rematch offer does not run out, so that the player is not hurried.
TEST(AdScenario, TheRematchOfferWaitsAfterTheRatingPrompt) {
    TestProfile profile;
    profile.Write({{"Level", 3}, {"WinCountAtCurrentLevel", 1}, {"TotalInterstitialCount", 4}});
    profile.Write(CooldownOver);
    GameRun game(profile);
    game.Do({"until Play", "wait 3", "tap Play", "kickoff", "goal away", "until GameOverPanel 30", "until Rematch 10",
             "wait 12"});
    EXPECT_EQ(profile.CountCalls("rating", "show"), 1);
    EXPECT_TRUE(Tappable(game, "Rematch"));
}

// The menu's no-ads button buys the end of the ads and then goes; offline it says why it cannot; it stands aside
// while special offers are served.
TEST(AdScenario, TheNoAdsButtonEndsTheAdsAndThenGoes) {
    TestProfile profile;
    {
        GameRun game(profile);
        game.Do({"until Play", "wait 3", "net off", "wait 2", "tap NoAds"});
        EXPECT_EQ(game.Do("until NoInternetOverlay 5")["ok"].AsBool(), true);
        game.Do(
            {"tap Close", "net on", "wait 2", "tap NoAds", "until PurchaseSuccessOverlay 10", "tap Close", "wait 1"});
        EXPECT_FALSE(Shown(game, "NoAds"));
    }
    EXPECT_EQ(profile.Read("Ads").AsInt(), 0);

    TestProfile offers;
    GameRun game(offers, {.Settings = R"({"spEnabled": true})"});
    game.Do({"until Play", "wait 3"});
    EXPECT_FALSE(Shown(game, "NoAds"));
}

/// A press there as `tap X Y` takes it.
std::string TapAt(const Json& widget) {
    const Json& rect = widget["rect"];
    const int x = static_cast<int>(rect[0].AsFloat().value_or(0) + rect[2].AsFloat().value_or(0) / 2);
    const int y = static_cast<int>(rect[1].AsFloat().value_or(0) + rect[3].AsFloat().value_or(0) / 2);
    return "tap " + std::to_string(x) + " " + std::to_string(y);
}

// A video that waits for the player takes every touch, so that nothing behind it can be tapped, and goes only by its
// cross or by back: closed early it pays nothing, closed at its end it pays the free coins.
TEST(AdScenario, AVideoTakesEveryTouchAndGoesByItsCrossOrByBack) {
    constexpr float FreeCoins = 1000;
    TestProfile profile;
    profile.Write({{"Level", 4}});
    GameRun game(profile);
    game.Do({"service ads player", "until Shop 10", "wait 1", "tap Shop", "until PremiumShopPopup 5", "wait 1",
             "tap ClaimCoins", "until FreeCoinsVideo 2"});
    const Json coinPack = Held(Widget(game, "CoinPack3"));
    for (const char* closing : {"tap Close", "back"}) {
        SCOPED_TRACE(closing);
        const bool early = std::string(closing) == "back";
        game.Do({"until FreeCoinsVideo 5", "tap FreeCoinsVideo", "wait 1"});
        game.Do(TapAt(coinPack));
        EXPECT_TRUE(game.Do({"wait 0.5", "ui"})["overlay"].IsNull()) << "a tap meant for the shop behind reached it";
        game.Do({early ? "wait 1" : "wait 5", closing, "wait 1"});
        EXPECT_EQ(profile.CountCalls("ads", "close"), early ? 2 : 1);
        EXPECT_EQ(game.Do("ui")["popup"].AsString(), "PremiumShopPopup");
    }
    game.Finish();
    EXPECT_FLOAT_EQ(profile.Read("CurrencyAmount").AsFloat().value_or(0), 2 * FreeCoins);
    std::vector<std::string> results;
    for (const Json& line : profile.Journal("social", "RewardedVideoDetails"))
        results.push_back(line["data"]["Result"].AsString().value_or(""));
    EXPECT_THAT(results, testing::ElementsAre("Watched", "Aborted"));
}

// An interstitial that the service takes and never reports on holds the result screen back for five seconds, no more.
TEST(AdScenario, AnInterstitialNeverReportedOnHoldsTheResultBackForFiveSeconds) {
    TestProfile profile;
    profile.Write(SecondLevel);
    profile.Write(CooldownOver);
    GameRun game(profile);
    game.Do({"service ads hang", "until Play", "wait 3", "tap Play", "kickoff", "goal home", "until GameOverPanel 30"});
    const double shownAt = Held(profile.Journal("ads", "interstitial").back()["time"].AsDouble());
    EXPECT_NEAR(Held(game.Do("status")["time"].AsDouble()) - shownAt, 5, 0.5);
    EXPECT_EQ(profile.CountCalls("ads", "show", "interstitial"), 1);
    EXPECT_EQ(profile.CountCalls("social", "event", "InterstitialShow"), 0);
}

// A scripted revenue is what each ad earns until the ads are scripted again, and the social service hears it ten
// thousand fold; a detail that the ads do not take, or a revenue that is no sum of money, is refused.
TEST(AdScenario, AScriptedRevenueIsWhatEachAdEarns) {
    TestProfile profile;
    profile.Write({{"Level", 4}});
    GameRun game(profile);
    for (const char* refused :
         {"service ads watch revenue=free", "service ads watch price=1", "service ads watch 0.25"})
        EXPECT_EQ(game.Try(refused)["ok"].AsBool(), false) << refused;
    game.Do({"service ads watch revenue=0.25", "until Shop 10", "wait 4", "service ads watch", "tap Shop",
             "until PremiumShopPopup 5", "wait 1", "tap ClaimCoins", "until FreeCoinsVideo 2", "tap FreeCoinsVideo",
             "wait 8"});
    std::map<std::string, float> earned;
    for (const Json& line : profile.Journal("social", "fb_mobile_content_view"))
        earned[line["data"]["fb_content_type"].AsString().value_or("")] = line["value"].AsFloat().value_or(0);
    EXPECT_FLOAT_EQ(earned["Banner"], 2500);
    EXPECT_FLOAT_EQ(earned["Rewarded Video"], 120) << "the test ads' own revenue is back";
}

// A ping slower than the connectivity check allows keeps the rating prompt away in the turn that it took from the
// fifth interstitial.
TEST(AdScenario, ASlowPingKeepsTheRatingPromptAway) {
    TestProfile profile;
    profile.Write(SecondLevel);
    profile.Write(CooldownOver);
    profile.Write({{"TotalInterstitialCount", 4}});
    GameRun game(profile);
    game.Do({"net latency 150", "until Play", "wait 3", "tap Play", "kickoff", "goal home", "until GameOverPanel 30",
             "wait 3"});
    EXPECT_EQ(profile.CountCalls("rating", "show"), 0);
    EXPECT_EQ(profile.CountCalls("ads", "show", "interstitial"), 0);
    game.Finish();
    EXPECT_EQ(profile.Read("RateUsShown").AsInt().value_or(0), 0);
}

} // namespace
