/*
 * Tests what the player sees around a match: the line-up with its versus display and countdown,
 * the treatment of a ranked opponent, and the tutorial's hints. The fixture starts a match and
 * builds the real views. A test then opens the in-game panel, lets time run or raises events of
 * the controls, and checks when the animation's events come or what the widgets show. Settings and
 * the player's level are set before the panel opens, because the line-up depends on them.
 */
#include "characters/input/PlayerController.h"
#include "content/ui/UiRoot.h"
#include "data/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "leagues/LeaderboardController.h"
#include "match/GoalReason.h"
#include "match/MatchController.h"
#include "match/presentation/GameStartAnimationBehaviour.h"
#include "match/presentation/TutorialBehaviour.h"
#include "match/teams/NameController.h"
#include "match/teams/TeamDataFactory.h"
#include "screens/elements/TeamInfoContainerElement.h"
#include "screens/panels/InGamePanel.h"
#include "screens/params/InGamePanelParams.h"
#include "support/MatchTest.h"
#include "support/RemoteSettings.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

class PresentationTest : public MatchTest {
protected:
    PresentationTest() {
        StartMatch();
        Scene::Create("Names").Add<NameController>();
        Scene::Build("Views", nullptr, UiRoot::Build);
    }

    Ref<InGamePanel> OpenPanel() {
        const TeamData team = TeamDataFactory::GetPlayerTeamData();
        return Nav::Panel()->Open(InGamePanelParams(team, team)).As<InGamePanel>();
    }
};

// Without a search the versus display is up after half a second. From there it takes 2.5 seconds
// at level 1 and 1.5 at level 4, and the countdown's three steps add a second each: 2.5 + 3 = 5.5.
// After a search only half a second follows.
TEST_F(PresentationTest, TheVersusScreenHoldsCountsDownAndOpensOnItsTimeline) {
    struct Case {
        const char* Settings;
        int Level;
        double Versus;   ///< Seconds after the panel opens; the search takes longer and has its own length.
        double Finished; ///< After the versus display is up.
        std::vector<int> Countdown;
    };
    const Case cases[] = {
        {R"({"opponentSearchEnabled": false, "msaCountdownEnabled": false})", 1, 0.5, 2.5, {}},
        {R"({"opponentSearchEnabled": false, "msaCountdownEnabled": false})", 4, 0.5, 1.5, {}},
        {R"({"opponentSearchEnabled": false, "msaCountdownEnabled": true})", 1, 0.5, 5.5, {2, 1, 0}},
        {R"({"opponentSearchEnabled": true, "msaCountdownEnabled": false})", 1, -1, 0.5, {}},
    };
    for (const Case& row : cases) {
        UseRemoteSettings(row.Settings);
        PlayerData::Instance().SetLevel(row.Level);
        const double opened = Time::RealTime();
        // -1 stands for an event that hasn't come yet.
        double versus = -1;
        double finished = -1;
        std::vector<int> countdown;
        const auto onVersus = MatchLineupAnimationBehaviour::VersusAnimCompleted.Subscribe(
            [&](const TeamData&, const TeamData&) { versus = Time::RealTime() - opened; });
        const auto onCount =
            MatchLineupAnimationBehaviour::CountdownIterated.Subscribe([&](int left) { countdown.push_back(left); });
        const auto onFinished =
            MatchLineupAnimationBehaviour::CountdownFinished.Subscribe([&] { finished = Time::RealTime() - opened; });

        OpenPanel();
        ASSERT_TRUE(RunUntil([&] { return finished >= 0; }, 15)) << row.Settings;
        ASSERT_GT(versus, 0);
        // The search row carries -1, which leaves the moment of its versus display open; the time
        // after it is still checked.
        if (row.Versus > 0) {
            EXPECT_NEAR(versus, row.Versus, 0.1) << row.Settings;
        }
        EXPECT_NEAR(finished - versus, row.Finished, 0.1) << row.Settings << " at level " << row.Level;
        EXPECT_EQ(countdown, row.Countdown) << row.Settings;

        // The handlers refer to variables of this round, so they have to go before it ends, or the
        // next panel would make them write to variables that no longer exist.
        MatchLineupAnimationBehaviour::VersusAnimCompleted.Unsubscribe(onVersus);
        MatchLineupAnimationBehaviour::CountdownIterated.Unsubscribe(onCount);
        MatchLineupAnimationBehaviour::CountdownFinished.Unsubscribe(onFinished);
        Nav::Panel()->Close();
        RunFrames(2);
    }
}

TEST_F(PresentationTest, ARankedOpponentIsALeagueMatchOnlyOnceThePlayerIsInTheLeagues) {
    auto& leagues = Scene::Create("Leagues").Add<LeaderboardController>();
    // A sprite without a picture will do, because the check below compares the pointer and not the
    // image.
    const SpritePtr flag = Sprite::Of(nullptr);
    leagues.CountryFlags.Flags.Set("JP", flag);
    const TeamData home = TeamDataFactory::GetPlayerTeamData();
    TeamData away = home;
    away.IsLeaderboardPlayer = true;
    away.Nationality = "JP";
    // Level 3 is still outside the leagues and level 4 is inside. The flag is expected at both, so
    // it doesn't wait for the leagues.
    for (const int level : {3, 4}) {
        PlayerData::Instance().SetLevel(level);
        const Ref<InGamePanel> panel = Nav::Panel()->Open(InGamePanelParams(home, away)).As<InGamePanel>();
        EXPECT_EQ(panel->StartAnimation->IsLeaderboardMatch(), level == 4);
        EXPECT_EQ(panel->StartAnimation->AwayTeamElement->FlagImage->Picture(), flag);
        Nav::Panel()->Close();
        RunFrames(2);
    }
}

TEST_F(PresentationTest, EachHintIsShownOnlyAFewTimesInAPlayersLife) {
    OpenPanel();
    StartMatch();
    const TutorialBehaviour& tutorial = *Scene::Find<TutorialBehaviour>();
    // Plays one full charge and its release, and tells whether the hint appeared. With the ball it
    // is the shooting hint, without it the sliding one. The ball is moved only if the human's
    // possession has to change.
    const auto charge = [&](bool withBall) {
        if (withBall != Human().HasBall()) {
            Match().ReleaseBallFromAll();
            if (withBall)
                Human().SetBallBehaviour(&Ball());
        }
        Match().PlayerController().FullyCharged.Raise(true);
        const bool shown = tutorial.CenterHintText->Owner().ActiveSelf();
        Match().PlayerController().FullyCharged.Raise(false);
        EXPECT_FALSE(tutorial.CenterHintText->Owner().ActiveSelf());
        return shown;
    };
    // The shooting hint twice, the sliding hint three times, whichever comes first.
    EXPECT_TRUE(charge(true));
    EXPECT_TRUE(charge(false));
    EXPECT_TRUE(charge(true));
    // The third charge with the ball shows nothing, though the sliding hint has two of its three
    // showings left: each hint has its own count.
    EXPECT_FALSE(charge(true));
    EXPECT_TRUE(charge(false));
    EXPECT_TRUE(charge(false));
    EXPECT_FALSE(charge(false));
    // Charges that showed nothing are not counted, so the numbers stay at their limits. They are
    // kept in the player's data and not in the match.
    EXPECT_EQ(PlayerData::Instance().ShootTutorialHintShowTime(), 2);
    EXPECT_EQ(PlayerData::Instance().SlideTutorialHintShowTime(), 3);
}

// A hint goes when play stops for a goal, though the finger that charged is still down.
TEST_F(PresentationTest, AHintGoesAtAGoalWhileTheFingerIsHeld) {
    OpenPanel();
    StartMatch();
    const TutorialBehaviour& tutorial = *Scene::Find<TutorialBehaviour>();
    Match().ReleaseBallFromAll();
    Match().PlayerController().FullyCharged.Raise(true);
    ASSERT_TRUE(tutorial.CenterHintText->Owner().ActiveSelf());
    // FullyCharged is not raised with false in this test, so the goal alone has to take the hint
    // away.
    MatchController::GoalScored.Raise(GoalReason::Shoot, &Human(), Side::Home);
    EXPECT_FALSE(tutorial.CenterHintText->Owner().ActiveSelf());
}

} // namespace
