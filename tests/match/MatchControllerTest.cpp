/*
 * Follows a match from kick-off to the result screen: clock, goals, statistics, rewards and the
 * advertisement after the end. The tests don't play the ball; they raise a goal, a tackle or an
 * ad's signal themselves, let simulated time pass, and then read the match, the player's data or
 * the open panel. The fixture stores the final statistics when the match reports them, and their
 * presence tells a test that the end has come. Some tests play several matches in one scene, so
 * what the last one left behind has to be cleared in between.
 */
#include "match/MatchController.h"

#include "characters/input/PlayerController.h"
#include "content/ui/UiRoot.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/ui/Ui.h"
#include "leagues/LeaderboardController.h"
#include "match/CollisionResolveBehaviour.h"
#include "match/GameBaseController.h"
#include "match/GameController.h"
#include "match/GameFieldBehaviour.h"
#include "match/teams/NameController.h"
#include "match/teams/TeamDataFactory.h"
#include "screens/params/GameOverPanelParams.h"
#include "screens/params/InGamePanelParams.h"
#include "services/ads/AdController.h"
#include "services/ads/OrvAd.h"
#include "support/Held.h"
#include "support/MatchTest.h"
#include "support/RemoteSettings.h"
#include "ui/navigation/Nav.h"

#include <optional>

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

/// A match on the real pitch with the views behind it, so that its end opens the result screen.
class MatchControllerTest : public MatchTest {
protected:
    MatchControllerTest() {
        MatchController::MatchEnded.Subscribe([this](const MatchStatistics& result) { MatchEnded = result; });
    }

    /// Nobody moves unless told, so that nothing but the test scores.
    void Begin(const std::string& settings = "{}", Game::MatchType type = Game::MatchType::ScoreAndTime) {
        UseRemoteSettings(settings);
        GameConfig::Instance().MatchType = static_cast<int>(type);
        // There is no panel until the views are built, so this branch runs on a test's first call
        // only; later calls start another match in the same scene.
        if (!Nav::Panel()) {
            StartMatch();
            Scene::Create("Names").Add<NameController>();
            Scene::Build("Views", nullptr, UiRoot::Build);
        }
        const TeamData team = TeamDataFactory::GetPlayerTeamData();
        Nav::Panel()->ChangePanel(InGamePanelParams(team, team));
        // On the first call this is the second start: the match that the test sees begins with the
        // panel already open.
        StartMatch();
        BenchBots();
    }

    // The collider is the goal that was hit, so the point goes to the other side: a ball in the
    // away goal counts for Home. The scorer may be null or belong to the side that concedes.
    void Score(const Ref<Collider>& goal, CharacterBehaviour* scorer, GoalReason reason) {
        BallBehaviour::Goal.Raise(*goal, scorer, reason);
    }

    static const PlayerStatistics& CountsOf(const CharacterBehaviour& character) {
        return *Match().MatchStatistics().Of(&character);
    }

    // Empty until a match ends. A test with several matches resets it after each, or the next
    // check would pass on the old result.
    std::optional<MatchStatistics> MatchEnded;
};

/// Takes every interstitial and then reports nothing of it: the test says when it starts and ends.
class TakenInterstitials : public AdController {
public:
    // Accepting the ad without raising AdStarted or AdFinished leaves the match waiting for as
    // long as the test wants.
    bool StartAd(AdFormat format, const std::string& /*reason*/) override { return format == AdFormat::Interstitial; }

protected:
    void OnStart() override {}
    void OnDestroy() override {}
};

/// League points are given only while the leagues are open.
void AddLeagues() {
    if (!LeaderboardController::TryInstance())
        Scene::Build("Leagues", nullptr, [](SceneObject& object) { object.Add<LeaderboardController>(); });
}

// In seconds, regular time runs from 0 to 2 and overtime from 2 to 5. The clock is read at half
// seconds, so that a frame more or less can't change the outcome.
TEST_F(MatchControllerTest, AGoallessMatchGetsOneOvertimeOnAShrinkingPitchAndEndsDrawn) {
    Begin(R"({"matchTime":2,"extraTime":3,"leaderboardLevelRequirement":1})");
    AddLeagues();
    int overtimes = 0;
    int timeUps = 0;
    MatchController::OverTime.Subscribe([&] { ++overtimes; });
    MatchController::TimeUp.Subscribe([&] { ++timeUps; });
    const float fullSize = Match().GameField->Scale().x;

    RunSeconds(1.5);
    // Whole seconds are counted off: after 1.5 of 2 seconds 1 is left, and at 2.5 overtime has
    // begun with all of its 3 remaining.
    EXPECT_EQ(std::pair(Match().RemainingMatchTime(), overtimes), std::pair(1, 0));
    RunSeconds(1);
    EXPECT_EQ(std::pair(Match().RemainingMatchTime(), overtimes), std::pair(3, 1));
    RunSeconds(2);
    EXPECT_LT(Match().GameField->Scale().x, fullSize);

    RunSeconds(1);
    // One time-up and one overtime in the whole match: a draw after overtime doesn't lead to
    // another.
    EXPECT_EQ(std::tuple(timeUps, overtimes, Match().State), std::tuple(1, 1, GameState::Over));
    RunSeconds(3.5);
    EXPECT_FALSE(MatchEnded) << "the characters have four seconds to despair";
    RunSeconds(0.6);
    const MatchStatistics& ended = Held(MatchEnded);
    EXPECT_EQ(ended.MatchResult, MatchResultType::Draw);
    EXPECT_EQ(std::tuple(ended.PassedTime, ended.HomeTeamScore, ended.AwayTeamScore), std::tuple(5, 0, 0));
    EXPECT_EQ(ended.LeagueScore, GameConfig::Instance().LeagueDrawScore);

    ASSERT_TRUE(Nav::Panel()->CompareActiveContentType("GameOverPanel"));
    EXPECT_EQ(Nav::Panel()->ActiveParams()->As<GameOverPanelParams>().EarnedCoinAmount, 0);
    EXPECT_EQ(PlayerData::Instance().CurrencyAmount(), 0);
    EXPECT_EQ(PlayerData::Instance().PlayedMatchCount(), 1);
}

// The first goal decides: after its celebration the match ends without a second one, and a win is paid at once.
TEST_F(MatchControllerTest, TheDecidingGoalEndsTheMatchAfterItsCelebration) {
    struct Case {
        bool HomeScores;
        MatchResultType Result;
        float Coins;
        int LeagueScore;
    };
    for (const Case& test : {Case{true, MatchResultType::Win, 100, 3}, Case{false, MatchResultType::Lose, 0, 0}}) {
        PlayerData::Instance().SetCurrencyAmount(0);
        Begin(R"({"leaderboardLevelRequirement":1})");
        AddLeagues();
        GameFieldBehaviour& field = *Match().GameField;
        // Away(1) scores in both cases: first into his own goal, so that Home wins, then against
        // Home.
        Score(test.HomeScores ? field.AwayGoalCollider() : field.HomeGoalCollider(), &Away(1), GoalReason::Shoot);
        EXPECT_EQ(Match().State, GameState::Goal);
        // The celebration takes about four seconds: at 3.9 the goal state still holds, at 4.1 the
        // result is in.
        RunSeconds(3.9);
        EXPECT_EQ(Match().State, GameState::Goal) << test.HomeScores;
        RunSeconds(0.2);
        ASSERT_TRUE(MatchEnded) << test.HomeScores;
        EXPECT_EQ(Held(MatchEnded).MatchResult, test.Result);
        EXPECT_EQ(Held(MatchEnded).LeagueScore, test.LeagueScore);
        EXPECT_EQ(PlayerData::Instance().CurrencyAmount(), test.Coins);
        EXPECT_EQ(Nav::Panel()->ActiveParams()->As<GameOverPanelParams>().EarnedCoinAmount, test.Coins);
        // Finding 1 in the second case too shows that the counts start afresh with each match.
        EXPECT_EQ(CountsOf(Away(1)).Goal, 1) << "an own goal counts for its scorer too";
        MatchEnded.reset();
    }
}

// Settings far out of scale make an infinite reward: the most that one reward comes to is paid and shown instead.
TEST_F(MatchControllerTest, AWinRewardOutOfScaleIsPaidAndShownAsTheLargestReward) {
    // 3e38 still fits a float, whose largest value is about 3.4e38, but the sum or the product of
    // two such numbers overflows to infinity.
    PlayerData::Instance().SetCurrencyAmount(0);
    Begin(R"({"baseCoin":3e38,"coinRankMultiplier":3e38})");
    Score(Match().GameField->AwayGoalCollider(), &Away(1), GoalReason::Shoot);
    ASSERT_TRUE(RunUntil([this] { return MatchEnded.has_value(); }, 5));
    EXPECT_EQ(PlayerData::Instance().CurrencyAmount(), 1e9f);
    RunSeconds(3);
    EXPECT_EQ(Ui::FindWidget("EarnedCoinsText").value_or(Ui::Widget()).Text, "1,000,000,000");
}

// All three goals fall into one stoppage of about six seconds: each is counted, but a single
// kick-off follows.
TEST_F(MatchControllerTest, InATimedMatchEveryGoalIsFollowedByAKickOffAndTheClockGoesOn) {
    Begin("{}", Game::MatchType::Time);
    int kickOffs = 0;
    std::vector<Side> sides;
    MatchController::KickOffDone.Subscribe([&] { ++kickOffs; });
    MatchController::GoalScored.Subscribe([&](GoalReason, CharacterBehaviour*, Side side) { sides.push_back(side); });
    GameFieldBehaviour& field = *Match().GameField;

    RunSeconds(10.7);
    Score(field.AwayGoalCollider(), &Human(), GoalReason::Dribbling);
    Score(field.AwayGoalCollider(), &Home(1), GoalReason::Slide);
    Score(field.HomeGoalCollider(), nullptr, GoalReason::None);
    RunSeconds(5.9);
    EXPECT_EQ(std::pair(kickOffs, Match().State), std::pair(0, GameState::Goal));
    RunSeconds(0.2);
    EXPECT_EQ(std::pair(kickOffs, Match().State), std::pair(1, GameState::Playing));
    // The clock stood still during the celebration: 10.7 seconds of play give 10, though more than
    // 16 have gone by.
    EXPECT_EQ(Match().MatchStatistics().PassedTime, 10);
    RunSeconds(1.1);
    // Play has gone on for about 1.2 seconds since the kick-off, which gives 11 whether the
    // earlier 0.7 is kept (11.9) or dropped (11.2).
    EXPECT_EQ(Match().MatchStatistics().PassedTime, 11);

    EXPECT_EQ(sides, (std::vector{Side::Home, Side::Home, Side::Away}));
    const MatchStatistics& result = Match().MatchStatistics();
    EXPECT_EQ(std::pair(result.HomeTeamScore, result.AwayTeamScore), std::pair(2, 1));
    EXPECT_EQ(std::tuple(CountsOf(Human()).Goal, CountsOf(Human()).DribblingGoal, CountsOf(Home(1)).SlideGoal),
              std::tuple(1, 1, 1));
    int credited = 0;
    for (const auto& [character, counts] : *result.PlayerStatistics)
        credited += counts.Goal;
    EXPECT_EQ(credited, 2) << "a goal without a scorer is nobody's";
}

TEST_F(MatchControllerTest, TransfersTacklesAndShotsAreCountedAndCanMoveTheHumansControl) {
    Begin(R"({"characterSwitchEnabled":true})");
    std::vector<CharacterBehaviour*> keepers;
    Match().BallKeeperChanged.Subscribe([&](CharacterBehaviour* keeper, BallBehaviour*) { keepers.push_back(keeper); });
    CharacterBehaviour& human = Human();
    CharacterBehaviour& mate = Home(2);

    CollisionResolveBehaviour::BallTransferred.Raise(nullptr, &Away(0), Ball());
    CollisionResolveBehaviour::BallTransferred.Raise(&Away(0), &mate, Ball());
    // With switching enabled, control follows the ball to the teammate who gets it, and the
    // character left behind becomes a bot.
    EXPECT_EQ(Match().PlayerController().GetPlayer(), &mate);
    EXPECT_TRUE(human.IsBot());
    CollisionResolveBehaviour::BallTransferred.Raise(nullptr, &mate, Ball());
    EXPECT_EQ(Match().PlayerController().GetPlayer(), &mate);
    CollisionResolveBehaviour::BallTransferred.Raise(&mate, nullptr, Ball());

    CharacterBehaviour::HitTheBall.Raise(mate);
    // The flag marks a sliding tackle: the one true goes to Slide, the two false go to Tackle.
    CollisionResolveBehaviour::SuccessfulTackle.Raise(Away(0), true);
    CollisionResolveBehaviour::SuccessfulTackle.Raise(Away(0), false);
    CollisionResolveBehaviour::SuccessfulTackle.Raise(Away(0), false);

    const auto counts = [](const PlayerStatistics& of) {
        return std::tuple(of.BallPossession, of.Steal, of.Shoot, of.Slide, of.Tackle);
    };
    // Receiving the ball is a possession wherever it came from, but a steal needs an opponent to
    // have held it. The mate received it twice, once from Away(0): 2 possessions, 1 steal.
    EXPECT_EQ(counts(CountsOf(Away(0))), std::tuple(1, 0, 0, 1, 2));
    EXPECT_EQ(counts(CountsOf(mate)), std::tuple(2, 1, 1, 0, 0));
    EXPECT_EQ(Match().MatchStatistics().GetHumanPlayerStatistics(), &CountsOf(mate));
    // The event is not held back when the keeper stays the same: the mate and null each appear
    // twice in a row.
    EXPECT_EQ(keepers, (std::vector<CharacterBehaviour*>{&Away(0), &mate, &mate, nullptr, nullptr}));
}

TEST_F(MatchControllerTest, LosingFocusOrPausingHaltsOnlyPlay) {
    Begin();
    GameBaseController::PauseStateChanged.Raise(true);
    EXPECT_EQ(Time::Scale(), 0);
    GameBaseController::PauseStateChanged.Raise(false);
    GameBaseController::FocusStateChanged.Raise(false);
    EXPECT_EQ(Time::Scale(), 0);
    GameBaseController::FocusStateChanged.Raise(true);
    EXPECT_EQ(Time::Scale(), 1);

    // The goal ends the playing state, so a pause now leaves time running and the celebration
    // isn't frozen.
    Score(Match().GameField->AwayGoalCollider(), &Human(), GoalReason::Shoot);
    GameBaseController::PauseStateChanged.Raise(true);
    EXPECT_EQ(Time::Scale(), 1);
}

// However the interstitial after a match ends, the result opens once and the win is paid once; it opens late, and
// says that it recovered, only when the ad service is silent or the player comes back from elsewhere.
TEST_F(MatchControllerTest, TheResultOpensOnceWhicheverWayTheInterstitialEnds) {
    const auto started = [] { OrvAd::AdStarted.Raise(AdFormat::Interstitial, ""); };
    const auto finished = [] { OrvAd::AdFinished.Raise(AdFormat::Interstitial, "", AdUserResult::Watched); };
    const auto away = [] { GameBaseController::FocusStateChanged.Raise(false); };
    const auto back = [] { GameBaseController::FocusStateChanged.Raise(true); };
    struct Case {
        const char* Name;
        std::vector<std::pair<std::function<void()>, double>> WhileWaiting; ///< Each followed by that many seconds.
        bool Recovered;
    };
    const Case cases[] = {
        {"shown to its end", {{started, 6}, {finished, 0}}, false},
        {"never heard of", {}, true},
        {"left for another app", {{away, 1}, {back, 0}}, true},
    };
    // Declared outside the loop, because the subscriptions made in the first round refer to them
    // until the last.
    int recoveries = 0;
    int results = 0;
    for (const Case& test : cases) {
        Begin();
        // Done in the first round only: the subscriptions outlive a match, and a second set would
        // count each opening twice.
        if (!AdController::TryInstance()) {
            Scene::Create("Ads").Add<TakenInterstitials>();
            GameController::Instance()->GameRecoveredAfterAd.Subscribe([&] { ++recoveries; });
            Nav::Panel()->Opened.Subscribe([&](const std::string& type) { results += type == "GameOverPanel"; });
        }
        PlayerData::Instance().SetCurrencyAmount(0);
        recoveries = results = 0;

        Score(Match().GameField->AwayGoalCollider(), &Human(), GoalReason::Shoot);
        RunSeconds(4.2);
        ASSERT_TRUE(MatchEnded) << test.Name;
        for (const auto& [step, seconds] : test.WhileWaiting) {
            // Checked before each step. In the first case it shows that an ad which has been
            // running for six seconds is not taken for a silent one.
            EXPECT_EQ(results, 0) << test.Name;
            step();
            RunSeconds(seconds);
        }
        RunSeconds(6);
        // These signals come late, and must neither open the result again nor pay the win again.
        started();
        finished();
        back();
        RunSeconds(6);
        EXPECT_EQ(results, 1) << test.Name;
        EXPECT_EQ(PlayerData::Instance().CurrencyAmount(), 100) << test.Name;
        EXPECT_EQ(recoveries, test.Recovered ? 1 : 0) << test.Name;
        MatchEnded.reset();
    }
}

} // namespace
