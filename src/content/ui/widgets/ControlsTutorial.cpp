/*
 * Builds the controls tutorial: two hidden hints and a card with a pad, a hand and a small moving
 * figure. The parts go into the TutorialBehaviour's fields. The figure is linked by an event
 * instead: each clip name that the tutorial raises reaches Figure::Play, which resets the pose and
 * starts the matching tweens.
 */
#include "content/ui/widgets/ControlsTutorial.h"

#include "content/ui/theme/Widgets.h"
#include "engine/tween/Tween.h"
#include "match/presentation/TutorialCountDownBehaviour.h"

namespace Game {
using namespace Engine;

namespace {

constexpr Color Skin = Color::Hex(0xffc9a0);
constexpr float MoveSeconds = 0.18f;

// Play uses all three parts without a check, so they must be set before the first clip arrives.
class Figure : public Component {
public:
    Ref<SceneObject> Body, Leg, Ball;

    void Play(std::string_view clip) {
        for (const Ref<SceneObject>& part : {Body, Leg, Ball}) {
            // Old tweens are stopped before the reset; otherwise a clip still running would pull
            // the part away from its rest pose.
            Tween::KillAll(*part);
            part->SetLocalRotation({});
            // Body and Ball rest at zero, but the leg hangs from the hip at a height of 62, so
            // resetting its position would drop it to the ground.
            if (part != Leg)
                part->SetLocalPosition({});
        }
        // The ball is hidden for a slide and comes back with any other clip.
        Ball->SetActive(clip != "SlideAnim");
        if (clip == "ShotAnim") {
            Tween::LocalRotate(*Leg, Math::Euler(0, 0, 70), MoveSeconds);
            // The ball takes 0.36 seconds, twice as long as the kick. Its picture sits at (66, 24)
            // in the group, so it ends at (136, 114).
            Tween::LocalMove(*Ball, {70, 90, 0}, 2 * MoveSeconds);
        } else if (clip == "SlideAnim") {
            Tween::LocalRotate(*Body, Math::Euler(0, 0, 62), MoveSeconds);
            Tween::LocalMove(*Body, {110, 8, 0}, 2 * MoveSeconds);
        }
    }
};

Node AddLeg(Node body, float x) {
    // The pivot at the top makes the leg swing from the hip instead of around its middle.
    const Node leg = AddBox(body, "Leg", Skin, 10).Size(20, 56).Pivot(Anchor::Top).At(x, 62);
    AddBox(leg, "Boot", Theme::Ink, 10).Size(38, 20).At(Anchor::Bottom, 8, 2);
    return leg;
}

/// It stands on the middle of the result.
Built<Figure> AddFigure(Node parent) {
    const auto figure = AddGroup(parent, "Figure").Size(0, 0).Add<Figure>();
    const Node body = AddGroup(figure, "Body").Size(0, 0);
    AddLeg(body, -12);
    // Just this leg is kept for the kick; the other one moves only with the body.
    figure->Leg = AddLeg(body, 12);
    // The shirt reaches down to 86 - 34 = 52 and so covers the top 10 of the legs, where the
    // kicking one turns.
    AddBox(body, "Shirt", Theme::Blue, 18).Size(58, 68).At(0, 86);
    const Node head = AddDisc(body, "Head", Skin, 74).At(0, 150);
    AddDisc(head, "Eye", Theme::Ink, 11).At(18, 4);
    figure->Body = body;
    // The group stays at zero and the picture carries the offset, which lets Play reset the ball
    // with a plain zero.
    const Node ball = AddGroup(figure, "Ball").Size(0, 0);
    AddIcon(ball, "ball", 52).At(66, 24);
    figure->Ball = ball;
    return figure;
}

Node AddDemonstration(Node parent, TutorialBehaviour& tutorial) {
    const Node card = AddCard(parent, "Controls", Theme::Paper, 48).Size(960, 270).At(Anchor::Bottom, 0, 185);
    tutorial.CircleImageInitialColor = Theme::Slate;
    const Node pad = AddDisc(card, "Pad", Theme::Navy, 210).At(Anchor::Left, 140, 0);
    // The colour is set before this line because the ring is tinted with it.
    tutorial.CircleImage = AddIcon(pad, "ring", 170, tutorial.CircleImageInitialColor);
    // A second ring of the same size lies on the first and starts empty, so filling it looks like
    // the grey ring turning gold.
    tutorial.CircleFillImage = AddIcon(pad, "ring", 170, Theme::Gold);
    tutorial.CircleFillImage->Fill = FillMode::Clockwise;
    tutorial.CircleFillImage->SetFillAmount(0);
    tutorial.Hand = AddIcon(pad, "hand", 150).Pivot({0.42f, 0.9f}).At(0, 10);

    AddPlainLabel(card, "Hold", Theme::NormalText, "Match/HoldToCharge").Size(420, 64).At(0, 52);
    AddParagraph(card, "Release", "Match/ReleaseToAct", Theme::Navy)
        .Size(420, 120)
        .At(0, -42)
        ->SetFontSize(Theme::SmallText + 4);
    // The figure is placed by its feet, 40 above the card's lower edge. A slide carries it 110 to
    // the right, still inside the card.
    AddTutorialFigure(card, tutorial.FigureClipChanged).At(Anchor::Right, -200, -95);
    return card;
}

Built<Label> AddHint(Node parent, std::string name) {
    // Hints start hidden and without text.
    const auto hint = AddLabel(parent, std::move(name), 72, {}, Theme::Gold).Hidden();
    hint.Add<TutorialCountDownBehaviour>();
    return hint;
}

} // namespace

Node AddTutorialFigure(Node parent, Event<std::string_view>& clips) {
    const auto figure = AddFigure(parent);
    clips.Subscribe(&*figure, &Figure::Play);
    return figure;
}

Built<TutorialBehaviour> AddControlsTutorial(Node parent) {
    const auto tutorial = AddGroup(parent, "Tutorial").Add<TutorialBehaviour>();
    tutorial->CenterHintText = AddHint(tutorial, "CenterHint").At(0, -260);
    tutorial->TopHintText = AddHint(tutorial, "TopHint").At(Anchor::Top, 0, -380);
    tutorial->BottomTutorial = AddDemonstration(tutorial, *tutorial);
    return tutorial;
}

} // namespace Game
