/*
 * Two separate kinds of help run here. The demonstration is a routine that moves the hand and the
 * ring by timed steps and tells the figure which clip to play through FigureClipChanged. The hints
 * follow match events: the start of a match hooks up the player's full charge, a full charge may
 * show a hint, and a lost charge, a goal or the end of the match hides it. Counters in PlayerData
 * limit how often each hint appears.
 */
#include "match/presentation/TutorialBehaviour.h"

#include "characters/CharacterBehaviour.h"
#include "characters/input/PlayerController.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "match/MatchController.h"
#include "match/SceneController.h"

namespace Game {
using namespace Engine;

namespace {

constexpr float StepSeconds = 0.5f;
constexpr float RingSeconds = 0.2f;
constexpr float PressedHandScale = 0.7f;

} // namespace

void TutorialBehaviour::OnEnable() {
    MatchController::MatchEnded.Subscribe(this, &TutorialBehaviour::OnMatchEnded);
    MatchController::MatchStarted.Subscribe(this, &TutorialBehaviour::OnMatchStarted);
    MatchController::GoalScored.Subscribe(this, &TutorialBehaviour::OnGoalScored);
    ToggleBottomTutorial(false);
}

void TutorialBehaviour::OnDisable() {
    MatchController::MatchEnded.Unsubscribe(this, &TutorialBehaviour::OnMatchEnded);
    MatchController::MatchStarted.Unsubscribe(this, &TutorialBehaviour::OnMatchStarted);
    MatchController::GoalScored.Unsubscribe(this, &TutorialBehaviour::OnGoalScored);
    CircleFillImage->SetFillAmount(0);
    Hand->SetLocalScale(Vec3(1));
    FigureClipChanged.Raise({});
    CenterHintText->Owner().SetActive(false);
    TopHintText->Owner().SetActive(false);
    // The scene controller or its match may be absent when this is disabled, so both are checked
    // before the player's controller is reached.
    if (const Ref<SceneController> scene = SceneController::TryInstance(); scene && scene->MatchController())
        scene->MatchController()->PlayerController().FullyCharged.Unsubscribe(this,
                                                                              &TutorialBehaviour::OnPlayerFullyCharged);
}

void TutorialBehaviour::ToggleBottomTutorial(bool value) {
    BottomTutorial->SetActive(value);
}

void TutorialBehaviour::PlayBottomTutorialAnimation() {
    // An earlier run is stopped first, or two routines would drive the same hand and ring.
    Routines::Stop(_demonstration);
    _demonstration = Routines::Start(DemonstrateControls());
}

Routine TutorialBehaviour::DemonstrateControls() {
    // Even cycles show the shot and odd ones the slide: shot, slide, shot, slide. Each has three
    // waits of half a second, so the whole takes about 6 seconds.
    for (int cycle = 0; cycle < 4; ++cycle) {
        Tween::Scale(*Hand, Vec3(PressedHandScale), StepSeconds).WithEase(Ease::Linear);
        co_await Seconds(StepSeconds);

        UiTween::Tint(*CircleImage, Colors::White, RingSeconds);
        const Tween filling = UiTween::Fill(*CircleFillImage, 1, StepSeconds);
        co_await Seconds(StepSeconds);

        // The fill lasts as long as the wait before this line and may still have a last update to
        // make; killing it keeps that from overwriting the zero set next.
        filling.Kill();
        CircleFillImage->SetFillAmount(0);
        Tween::Scale(*Hand, Vec3(1), StepSeconds).WithEase(Ease::Linear);
        CircleImage->SetTint(CircleImageInitialColor);
        FigureClipChanged.Raise(cycle % 2 == 0 ? "ShotAnim" : "SlideAnim");
        co_await RealSeconds(StepSeconds);
        FigureClipChanged.Raise({});
    }
}

void TutorialBehaviour::SetHintText(std::string text, bool on) {
    // The config alone picks the label, for shoot and slide hints alike, whatever the translation
    // keys are called. Hiding goes through the same choice.
    Label& hint = GameConfig::Instance().TutorialTextOnPlayer() ? *CenterHintText : *TopHintText;
    hint.SetText(std::move(text));
    hint.Owner().SetActive(on);
}

void TutorialBehaviour::OnMatchStarted() {
    // Handled once per enabling, so that FullyCharged does not get a second subscription from a
    // later match start.
    MatchController::MatchStarted.Unsubscribe(this, &TutorialBehaviour::OnMatchStarted);
    SceneController::Instance()->MatchController()->PlayerController().FullyCharged.Subscribe(
        this, &TutorialBehaviour::OnPlayerFullyCharged);
}

void TutorialBehaviour::OnMatchEnded(const MatchStatistics&) {
    MatchController::MatchEnded.Unsubscribe(this, &TutorialBehaviour::OnMatchEnded);
    SetHintText("", false);
}

void TutorialBehaviour::OnGoalScored(GoalReason, CharacterBehaviour*, Side) {
    // Play stops for the celebration, so there is nothing to shoot or slide at, though the finger may still be down.
    SetHintText("", false);
}

void TutorialBehaviour::OnPlayerFullyCharged(bool charged) {
    if (!charged) {
        SetHintText("", false);
        return;
    }
    const GameConfig& config = GameConfig::Instance();
    PlayerData& player = PlayerData::Instance();
    const bool hasBall = SceneController::Instance()->MatchController()->PlayerController().GetPlayer()->HasBall();
    // With a maximum of 3, the hint shows at counts 0, 1 and 2, and the fourth full charge shows
    // nothing. Shoot and slide are counted apart, and a count rises only when its hint is shown.
    if (hasBall && player.ShootTutorialHintShowTime() < config.ShootTutorialHintMaxShowTime) {
        player.SetShootTutorialHintShowTime(player.ShootTutorialHintShowTime() + 1);
        SetHintText(Localization::Translate("InGameTextsFetch/HintTextTop"), true);
    } else if (!hasBall && player.SlideTutorialHintShowTime() < config.SlideTutorialHintMaxShowTime) {
        player.SetSlideTutorialHintShowTime(player.SlideTutorialHintShowTime() + 1);
        SetHintText(Localization::Translate("InGameTextsFetch/HintTextCenter"), true);
    }
}

} // namespace Game
