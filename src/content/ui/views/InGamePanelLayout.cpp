/*
 * Builds what lies over the pitch during a match: the ball indicator, the overtime clock, the drag
 * hint, two preset texts, the banners and the versus screen. Most of these start hidden and are
 * handed to the panel, which gets references rather than looking them up. The drag hint is the
 * exception, as it goes to a DragToMoveElement on the same root. Parts are added from back to
 * front, so the order of the calls matters.
 */
#include "content/ui/views/InGamePanelLayout.h"

#include "content/ui/theme/Widgets.h"
#include "content/ui/widgets/ControlsTutorial.h"
#include "content/ui/widgets/MatchBanners.h"
#include "content/ui/widgets/VersusScreen.h"
#include "engine/core/Time.h"
#include "screens/elements/DragToMoveElement.h"
#include "screens/elements/SingleScoreContainerBehaviour.h"

namespace Game {
using namespace Engine;

namespace {

constexpr float FigureSize = 440.0f;

/// Leads a hand along a figure of eight.
class TraceFigure : public Component {
public:
    void OnUpdate() override {
        constexpr double RadiansPerSecond = 2.6;
        // Multiplied out, the hand travels 176 units to either side and 66 up and down from its
        // anchor.
        constexpr Vec2 Reach = Vec2(0.4f, 0.15f) * FigureSize;
        const double angle = Time::RealTime() * RadiansPerSecond;
        // The vertical sine runs at twice the rate of the horizontal one, which closes the path
        // into an eight. At angle 0 the hand is at the centre, at pi/4 near (124, 66), and at pi/2
        // at (176, 0). A full round takes 2 pi / 2.6, about 2.4 seconds. The position is computed
        // afresh from the clock, so uneven frames add no drift.
        Owner().Require<AnchoredRect>().SetAnchoredPosition(Reach * Vec2(std::sin(angle), std::sin(2 * angle)));
    }
};

void AddDragHint(Node root) {
    const Node hint = AddGroup(root, "DragHint").Size(FigureSize, FigureSize).At(Anchor::Bottom, 0, 400).Hidden();
    AddIcon(hint, "infinity", FigureSize, Theme::White.WithAlpha(0.7f));
    AddLabel(hint, "DragToMove", 76, "Match/DragToMove").At(0, 170);
    // The pivot is the fingertip.
    AddIcon(hint, "hand", 190).Pivot({0.42f, 0.9f}).Add<TraceFigure>();
    // The element sits on the root and not on the hint it controls, so hiding the hint does not
    // switch the element off with it.
    root.Add<DragToMoveElement>()->DragToMoveContainer = hint;
}

void AddBallIndicator(Node root, InGamePanel& panel) {
    const Node indicator = AddGroup(root, "BallIndicator").Size(150, 150).Hidden();
    AddDisc(indicator, "Rim", Theme::White, 130);
    panel.BallIndicator = indicator;
    // A 114 disc over one of 130 leaves a white rim 8 wide. The starting tint and the default
    // colour below are the same navy and should be changed together.
    panel.BallIndicatorBackground = AddDisc(indicator, "Team", Theme::Navy, 114);
    panel.BallIndicatorDefaultColor = Theme::Navy;
    AddIcon(indicator, "ball", 80);
}

void AddOvertimeClock(Node root, InGamePanel& panel) {
    const auto card = AddCard(root, "Overtime", Theme::Paper, 40).Size(330, 200).At(Anchor::Top, 0, -150).Hidden();
    // It must not take the finger from the pitch.
    card.Add<CanvasGroup>()->CatchesPointer = false;
    AddPlainLabel(card, "OvertimeTitle", 42, "Match/Overtime").AlongTop(56, 14, 20);
    panel.OvertimeCountdown = card.Add<SingleScoreContainerBehaviour>();
    // The inset of 56 matches the height of the title strip, so the digits start beneath it.
    panel.OvertimeCountdown->CountdownTimerText = AddPlainLabel(card, "OvertimeSeconds", 110).Fill({20, 56, 20, 16});
}

} // namespace

InGamePanel& BuildInGamePanel(Node root) {
    InGamePanel& panel = *root.Add<InGamePanel>();
    AddBallIndicator(root, panel);
    AddOvertimeClock(root, panel);
    AddDragHint(root);
    panel.MinePresetText = AddLabel(root, "MinePreset", Theme::SmallText).At(Anchor::Bottom, 0, 90).Hidden();
    panel.TheirPresetText = AddLabel(root, "TheirPreset", Theme::SmallText).At(Anchor::Bottom, 0, 40).Hidden();

    panel.GoalText = AddGoalBanner(root);
    panel.TimesUpContainer = AddTimeUpBanner(root);
    panel.StartAnimation = AddVersusScreen(root);
    // The tutorial is stored on the versus screen, not on the panel, so StartAnimation must be
    // assigned first. Being added last, it also lies in front.
    panel.StartAnimation->Tutorial = AddControlsTutorial(root);
    return panel;
}

} // namespace Game
