/*
 * Plays the game's flow from menu to match to game-over panel and back, and checks what it does to
 * the player's data, the panels and the teams. Start builds the scene and waits for the menu.
 * PlayButtonClicked, BeginMatch and EndMatch then carry a match through, in that order, and a home
 * or continue event on the game-over panel decides what follows. Other tests use the same scene
 * for end panels, the shop, quality levels, profiling and coin arithmetic.
 */
#include "match/GameController.h"

#include "content/GameScene.h"
#include "data/PlayerData.h"
#include "engine/core/Screen.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Network.h"
#include "engine/storage/Preferences.h"
#include "match/MatchController.h"
#include "match/SceneController.h"
#include "match/difficulty/DifficultyController.h"
#include "match/flow/MatchEndPanelController.h"
#include "match/presentation/MatchLineupAnimationBehaviour.h"
#include "progression/customization/CustomizationController.h"
#include "progression/shop/PremiumShopController.h"
#include "screens/panels/GameOverPanel.h"
#include "screens/panels/MainMenuPanel.h"
#include "screens/params/GameOverPanelParams.h"
#include "screens/params/InGamePanelParams.h"
#include "screens/params/QuestPanelParams.h"
#include "support/BlankPanels.h"
#include "support/EngineTest.h"
#include "support/TestProfile.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

/// The whole scene, offline, but with blank panels: each test raises their events itself.
class GameControllerTest : public EngineTest {
protected:
    void Start(const std::string& settings = "{}") {
        // Screen size and settings go in before the scene is built, because the start-up works
        // from them. A test that needs other stored preferences has to write them before it calls
        // Start.
        Screen::SetSize({540, 960});
        Preferences::SetString("settings", settings);
        BuildSceneWithBlankPanels({"LoadingPanel", "MainMenuPanel", "InGamePanel", "GameOverPanel", "QuestPanel",
                                   "PremiumShopStarterPackPanel"});
        Await("MainMenuPanel");
    }

    void Await(const std::string& panel) {
        // A fatal assertion returns from this helper alone: the calling test records the failure
        // but runs on.
        ASSERT_TRUE(RunUntil([&] { return Nav::Panel()->CompareActiveContentType(panel); }, 2)) << panel;
    }

    /// From the versus screen to the kick-off.
    InGamePanelParams BeginMatch() {
        // Blank panels play no animations, so the events that end the versus screen and the
        // countdown are raised by hand. They keep this order, with two frames between them for the
        // game to react. The returned teams let a test compare one match with the next.
        Await("InGamePanel");
        const InGamePanelParams lineup = Nav::Panel()->ActiveParams()->As<InGamePanelParams>();
        MatchLineupAnimationBehaviour::VersusAnimCompleted.Raise(lineup.HomeTeamData, lineup.AwayTeamData);
        RunFrames(2);
        MatchLineupAnimationBehaviour::CountdownFinished.Raise();
        return lineup;
    }

    /// Without a goal, so as a draw.
    void EndMatch() {
        SceneController::Instance()->MatchController()->EndMatch();
        Await("GameOverPanel");
    }

    static GameController& Controller() { return *GameController::Instance(); }
    static PlayerData& Player() { return PlayerData::Instance(); }

    /// Without a clock, which only a goal or the time's end would stop.
    void StartUntimed() {
        Start();
        GameConfig::Instance().MatchType = static_cast<int>(MatchType::Score);
    }
};

TEST_F(GameControllerTest, TheStartCreditsAPendingRewardAndTakesTheServedStats) {
    Preferences::SetFloat("CoinReward", 250);
    // The player's stats are cut-off JSON, which must leave usable stats in place instead of
    // zeros; the three bot sets are valid and take effect.
    Start(
        R"({"easyBotStats":"{\"BaseSpeed\":2}","defaultBotStats":"{\"BaseSpeed\":4}","hardBotStats":"{\"BaseSpeed\":8}","playerStats":"{"})");
    EXPECT_EQ(Player().CurrencyAmount(), 250);
    EXPECT_EQ(Player().CoinReward(), 0);
    EXPECT_GT(SceneController::Instance()->PlayerStats.BaseSpeed, 0);

    const auto speed = [](float difficulty, bool isTeamMate) {
        return DifficultyController::Instance().GetInterpolatedConfig(difficulty, isTeamMate).BotStats.BaseSpeed;
    };
    // Speed is interpolated between the served sets: 3 is midway between the easy 2 and the
    // default 4, and 100 gives the hard 8 in full. A team-mate at the same difficulty is slower.
    EXPECT_FLOAT_EQ(speed(25, false), 3);
    EXPECT_FLOAT_EQ(speed(100, false), 8);
    EXPECT_FLOAT_EQ(speed(100, true), 5.6f);
}

TEST_F(GameControllerTest, ADoubleTapOnPlayMakesOneMatchAndHomeEndsTheSession) {
    StartUntimed();
    int preparations = 0;
    int results = 0;
    int sessions = 0;
    GameController::PreparingMatch.Subscribe([&] { ++preparations; });
    GameController::SessionCompleted.Subscribe([&] { ++sessions; });
    Controller().MatchFinished.Subscribe([&](const MatchStatistics&) { ++results; });
    Player().SetCurrentWinStreak(3);

    MainMenuPanel::PlayButtonClicked.Raise();
    // The second tap arrives before the match has begun and must be ignored; otherwise two
    // preparations would be counted at the end.
    MainMenuPanel::PlayButtonClicked.Raise();
    const InGamePanelParams lineup = BeginMatch();
    EXPECT_NE(lineup.HomeTeamData.UniformData, lineup.AwayTeamData.UniformData);
    EXPECT_NE(lineup.HomeTeamData.HatData, lineup.AwayTeamData.HatData);
    EXPECT_TRUE(Controller().IsInSession());
    EndMatch();
    // A draw leaves the streak alone. Going home is what resets it, so it has to be read before
    // the home button's event.
    EXPECT_EQ(Player().CurrentWinStreak(), 3);

    GameOverPanel::HomeButtonClicked.Raise();
    Await("MainMenuPanel");
    EXPECT_EQ(Player().CurrentWinStreak(), 0);
    EXPECT_EQ(std::tuple(preparations, results, sessions), std::tuple(1, 1, 1));
    EXPECT_TRUE(SceneController::Instance()->CustomizablePlayer);
}

TEST_F(GameControllerTest, ARematchKeepsTheTeamsAndTheNextMatchDoesNot) {
    StartUntimed();
    Player().SetLevel(10);
    Player().SetWinCountAtCurrentLevel(2);
    MainMenuPanel::PlayButtonClicked.Raise();
    const TeamData opponent = BeginMatch().AwayTeamData;
    EndMatch();
    // The draw costs one of the two wins at this level, while the panel's parameters still carry
    // the count from before the match.
    EXPECT_EQ(Player().WinCountAtCurrentLevel(), 1);
    EXPECT_EQ(Nav::Panel()->ActiveParams()->As<GameOverPanelParams>().WinCountAtCurrentLevel, 2);

    GameOverPanel::ContinueButtonClicked.Raise(true);
    EXPECT_TRUE(BeginMatch().AwayTeamData == opponent);
    EXPECT_EQ(Controller().CurrentMatchMode(), LineupMode::RematchLineup);
    EndMatch();

    Player().SetCurrentWinStreak(3);
    // The streak is lost as soon as the rematch offer runs out, before the player chooses to
    // continue. Continuing with false then draws new teams, where true kept them.
    GameOverPanel::RematchOptionsExpired.Raise();
    EXPECT_EQ(Player().CurrentWinStreak(), 0);
    GameOverPanel::ContinueButtonClicked.Raise(false);
    EXPECT_FALSE(BeginMatch().AwayTeamData == opponent);
}

// The offer was due at the level-up; the rating prompt waits for the way home to end, so as not to cover the offer.
TEST_F(GameControllerTest, OnTheWayHomeADueOfferComesBeforeTheMenuAndTheRatingAfterIt) {
    Start(R"({"showSpInMainMenu":true,"spEnabled":true})");
    GameConfig::Instance().MatchType = static_cast<int>(MatchType::Score);
    const VipItems packs{.RestOfTheWorld = VipPackData{.PackId = "row"}};
    PremiumShopController::Instance()->VipItemGroups.Set(GameConfig::Instance().PSEquipmentGroup.Value(), packs);
    Player().SetLevel(6);
    // Both prompts must be due before the match, or the order checked below would prove nothing.
    ASSERT_TRUE(Player().ShowRateUs());
    ASSERT_TRUE(Player().ShowSpecialOffer());
    MainMenuPanel::PlayButtonClicked.Raise();
    BeginMatch();
    EndMatch();

    GameOverPanel::HomeButtonClicked.Raise();
    Await("PremiumShopStarterPackPanel");
    // Showing the offer clears its flag and counts one display. The rating stays due until the
    // offer is closed and the menu is reached.
    EXPECT_EQ(std::pair(Player().ShowSpecialOffer(), Player().SpecialOfferDisplayCount()), std::pair(false, 1));
    EXPECT_TRUE(Player().ShowRateUs());
    Nav::Panel()->Close();
    Await("MainMenuPanel");
    EXPECT_EQ(std::pair(Player().ShowRateUs(), Player().RateUsDisplayed()), std::pair(false, true));
}

TEST_F(GameControllerTest, EndPanelsOpenOneAfterAnotherWithStackedOnesFirst) {
    Start();
    MatchEndPanelController& panels = MatchEndPanelController::Instance();
    panels.Register(GameOverPanelParams("GameOverPanel", {}, 0, 1, 0, 0));
    // A name that no panel has must not hold up the others. The quest panel opens first although
    // it was registered last.
    panels.Register(PanelParams("NoSuchPanel"));
    panels.Register(QuestPanelParams({}, 0, 0, 1));
    panels.Start();
    Nav::Panel()->Closed.Raise("MainMenuPanel");
    RunSeconds(1);
    ASSERT_TRUE(Nav::Panel()->CompareActiveContentType("QuestPanel"));

    // The game-over panel is still waiting its turn, so the new amount has to reach its stored
    // parameters and show when it opens.
    panels.UpdateGameOverPanelParams(500);
    Nav::Panel()->Close();
    Await("GameOverPanel");
    EXPECT_EQ(Nav::Panel()->ActiveParams()->As<GameOverPanelParams>().BonusCoinAmount, 500);
}

TEST_F(GameControllerTest, TriedItemsAreForgottenWhenTheShopCloses) {
    Start();
    CustomizationController& items = *CustomizationController::Instance();
    const Ref<HatItemData> hat = items.GetCustomizationItem<HatItemData>(2);
    for (int visit = 0; visit < 2; ++visit) {
        items.TryItem(hat);
        items.TryItem(items.GetCustomizationItem<UniformItemData>(3));
        // Trying the same hat again keeps it on rather than taking it off. Closing the shop sets
        // the tried id to -1, for none, and the hat in use is still 1; the second visit shows that
        // trying works again afterwards.
        items.TryItem(hat);
        EXPECT_EQ(std::pair(Player().TryHatId(), Player().TryUniformId()), std::pair(2, 3));
        Nav::Panel()->Closed.Raise("CustomizationPanel");
        EXPECT_EQ(std::pair(Player().TryHatId(), Player().CurrentHat()), std::pair(-1, 1));
    }
    items.UsePack({.PackId = "pack", .Customizations = {hat}});
    EXPECT_EQ(Player().CurrentPack(), "pack");
    // Changing a single item breaks up the pack, so no pack counts as current any more.
    items.ChangeSelectedItem(hat, false, false);
    EXPECT_EQ(Player().CurrentPack(), "");
}

TEST_F(GameControllerTest, AQualitySettingPicksALevelAndAResolution) {
    using enum GameConfig::QualityLevel;
    Start();
    const std::tuple<int, GameConfig::QualityLevel, int> cases[] = {{99, High, 960},  {9, High, 864}, {8, Medium, 883},
                                                                    {4, Medium, 576}, {3, Low, 832},  {0, Low, 576}};
    for (const auto& [setting, level, height] : cases) {
        // Heights come from the full 960, not from the one in force: 9 gives 864, and 8, applied
        // next, rises to 883. The scale starts over within each level, so 3 is Low at 832 while 4
        // is Medium at only 576. A setting above the scale, like 99, gives full height.
        Controller().OnQualitySettingsApplied(setting);
        EXPECT_EQ(Controller().QualityLevel(), level) << setting;
        EXPECT_EQ(Screen::Resolution().y, height) << setting;
    }
}

TEST_F(GameControllerTest, ProfilingWritesALineForEachFrame) {
    const TestProfile profile;
    AppInfo::Current().CacheFolder = profile.Folder();
    Start();
    Controller().RecordProfiling(0.11f);
    RunSeconds(0.5);
    // The 0.5 seconds run well past the 0.11 recorded, so a count of seven frame lines and one
    // more shows that recording stops by itself.
    EXPECT_EQ(std::ranges::count(profile.ReadFile("profile_0"), '\n'), 1 + 7);
}

TEST_F(GameControllerTest, NoRewardOrSettingMakesTheBalanceInfiniteOrNotANumber) {
    Start(R"({"baseCoin":0,"coinRankMultiplier":3e38,"upgradeCoinRankMultiplier":3e38,"nusEarnedBaseCoin":0,)"
          R"("nusEarnedCoinMultiplier":3e38})");
    // The largest float is about 3.4e38, so twice 3e38 already overflows to infinity, and infinity
    // times a base of 0 is NaN. The reward must come out as 0 instead.
    EXPECT_EQ(Controller().CalculateCoinRewardForWin(3), 0) << "infinity times no coins";

    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    int added = 0;
    Controller().CoinAdded.Subscribe([&](float) { ++added; });
    Player().SetCurrencyAmount(100);
    Controller().AddCoin(nan);
    Controller().RemoveCoin(nan);
    Player().SetCurrencyAmount(nan);
    // NaN equals nothing, not even itself, so this fails if one reached the balance. The count of
    // 0 shows that a refused amount raises no CoinAdded either.
    EXPECT_EQ(std::pair(Player().CurrencyAmount(), added), std::pair(100.0f, 0));
    Controller().AddCoin(infinity);
    EXPECT_EQ(Player().CurrencyAmount(), std::numeric_limits<float>::max());
    EXPECT_EQ(Player().PremiumShopDisplayCoins(), std::numeric_limits<float>::max());
    // Infinity is cut to the limits in both directions: adding it stops at the largest float, and
    // removing it stops at 0 instead of going negative.
    Controller().RemoveCoin(infinity);
    EXPECT_EQ(Player().CurrencyAmount(), 0);
}

} // namespace
