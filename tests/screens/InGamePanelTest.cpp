/*
 * Drives the in-game panel through a real match: the fixture starts one match, builds the views,
 * opens the panel and starts a second match. The tests then move the ball, raise match and drag
 * events by hand, and let simulated time run. What they read back is the ball mark at the screen's
 * edge, the drag hint and the goal banner.
 */
#include "screens/panels/InGamePanel.h"

#include "characters/input/DragHandler.h"
#include "content/ui/UiRoot.h"
#include "data/PlayerData.h"
#include "data/models/CustomizationItemData.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "match/cameras/CameraController.h"
#include "match/cameras/InGameCameraBehaviour.h"
#include "match/presentation/GoalAnimBehaviour.h"
#include "match/teams/NameController.h"
#include "match/teams/TeamDataFactory.h"
#include "screens/params/InGamePanelParams.h"
#include "support/MatchTest.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

class InGamePanelTest : public MatchTest {
protected:
    InGamePanelTest() {
        // The first match sets the stage up; the panel must be open before the one that it shows starts.
        StartMatch();
        Scene::Create("Names").Add<NameController>();
        Scene::Build("Views", nullptr, UiRoot::Build);
        const TeamData team = TeamDataFactory::GetPlayerTeamData();
        Panel = Nav::Panel()->Open(InGamePanelParams(team, team)).As<InGamePanel>();
        StartMatch();
        BenchBots();
    }

    static bool ShowsHint() { return Ui::FindWidget("DragToMove").has_value(); }

    Ref<InGamePanel> Panel;
};

TEST_F(InGamePanelTest, TheBallIsMarkedAtTheEdgeOnlyWhileItIsOutOfSight) {
    RunSeconds(2);
    const AnchoredRect& mark = *Panel->BallIndicator;
    // Four units ahead of the human the ball is in view, so the mark has to be off.
    PlaceBall(Math::Flat(Human().Owner().Position()) + Math::Forward * 4.0f);
    RunFrames(2);
    EXPECT_FALSE(mark.Owner().ActiveSelf());

    // The camera keeps the ball in view wherever it can; told of no ball, it follows the human alone.
    CameraController::Instance()->NormalIngameCamera().SetBallTransform(nullptr);
    PlaceBall({-18, 0, Human().Owner().Position().z});
    RunFrames(2);
    EXPECT_TRUE(mark.Owner().ActiveSelf());
    // The ball is far to the left, so the mark is held at the left border, where x is 0.
    EXPECT_NEAR(mark.WorldRect().Min.x, 0, 0.01f);

    Match().BallKeeperChanged.Raise(&Away(0), &Ball());
    EXPECT_EQ(Panel->BallIndicatorBackground->Tint(), Away(0).Team().UniformData->MainColor);
    // A null keeper means nobody holds the ball, which brings back the default colour.
    Match().BallKeeperChanged.Raise(nullptr, &Ball());
    EXPECT_EQ(Panel->BallIndicatorBackground->Tint(), Panel->BallIndicatorDefaultColor);
}

TEST_F(InGamePanelTest, OnlyABeginnerWhoDoesNotDragGetsTheHint) {
    // No hint after 1.5 seconds, but one after 2.5: the delay ends between the two.
    RunSeconds(1.5);
    EXPECT_FALSE(ShowsHint());
    RunSeconds(1);
    EXPECT_TRUE(ShowsHint());

    Drag({0, 1});
    DragHandler::BecameIdle.Raise();
    EXPECT_FALSE(ShowsHint());
    Release();
    // Level 3 is already too high for the hint; level 2 still gets it.
    PlayerData::Instance().SetLevel(3);
    DragHandler::BecameIdle.Raise();
    EXPECT_FALSE(ShowsHint());
    PlayerData::Instance().SetLevel(2);
    DragHandler::BecameIdle.Raise();
    EXPECT_TRUE(ShowsHint());
}

TEST_F(InGamePanelTest, TheGoalBannerFollowsTheLatestGoalAndNotAClosedPanel) {
    const auto score = [] { MatchController::GoalScored.Raise(GoalReason::Shoot, nullptr, Side::Home); };
    const SceneObject& banner = Panel->GoalText->Owner();
    score();
    RunSeconds(0.4);
    // The second goal restarts the wait. At 0.8 seconds the first goal is 0.8 old and the second
    // 0.4, yet the banner is hidden; at 1.0 the second is 0.6 old and it shows.
    score();
    RunSeconds(0.4);
    EXPECT_FALSE(banner.ActiveSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(banner.ActiveSelf());

    // One goal is still waiting when the panel closes and another comes after it; neither may
    // bring the banner up.
    score();
    Nav::Panel()->Close();
    score();
    RunSeconds(1);
    EXPECT_FALSE(banner.ActiveSelf());
}

} // namespace
