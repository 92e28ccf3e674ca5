/*
 * Supplies the handlers through which a steered character acts. Nearly all of them run the
 * character's default behaviour first and then add what the human needs: vibration, loss of the
 * charge display, or switching the drag input. Tackles and slides switch input off, and the
 * matching recoveries switch it on again.
 */
#include "characters/input/PlayerController.h"
#include "characters/CharacterBehaviour.h"
#include "characters/PlayerBodyBehaviour.h"
#include "characters/input/DragHandler.h"
#include "data/GameConfig.h"
#include "framework/CoroutineController.h"
#include "match/GameController.h"
#include "services/VibrationController.h"

namespace Game {

namespace VibrationController = Orvanta::VibrationController;
using Orvanta::VibrationIntensity;

CharacterActions PlayerController::MakeActions() {
    CharacterActions actions(*_player);
    actions.StartMatch = Hook(this, &PlayerController::StartMatch);
    actions.HandleTackle = Hook(this, &PlayerController::HandleTackle);
    actions.TacklePriority = Hook(this, &PlayerController::TacklePriority);
    actions.RecoverFromTackle = Hook(this, &PlayerController::RecoverFromTackle);
    actions.RecoverFromSlide = Hook(this, &PlayerController::RecoverFromSlide);
    actions.CatchBall = Hook(this, &PlayerController::CatchBall);
    actions.DropBall = Hook(this, &PlayerController::DropBall);
    actions.CelebratingSlide = Hook(this, &PlayerController::CelebratingSlide);
    actions.SlideTackle = Hook(this, &PlayerController::SlideTackle);
    actions.Shoot = Hook(this, &PlayerController::Shoot);
    actions.FullyCharged = Hook(this, &PlayerController::OnFullyCharged);
    actions.Reset = Hook(this, &PlayerController::ResetPlayer);
    actions.Dispose = Hook(this, &PlayerController::DisposeCharacter);
    return actions;
}

void PlayerController::StartMatch() {
    _player->DefaultStartMatch();
    // TurnOnInput refuses to subscribe until this is set, and from then on OnDragBegin and
    // DisposePlayer call StartTheMatch.
    _matchStart = true;
}

bool PlayerController::HandleTackle(bool sliding) {
    const bool lostBall = _player->DefaultTackleHandler(sliding);
    DragHandler::Instance()->Toggle(false);
    LoseCharge();
    VibrationController::Vibrate(sliding ? VibrationIntensity::Normal : VibrationIntensity::Soft);
    return lostBall;
}

float PlayerController::TacklePriority() {
    const float priority = _player->DefaultTacklePriorityHandler();
    // The configured factor weighs in only while boids are enabled; a default priority of 2 with a
    // factor of 1.5 then gives 3.
    return GameController::BoidsEnabled() ? priority * GameConfig::Instance().BoidsPlayerTacklePriority : priority;
}

void PlayerController::RecoverFromTackle() {
    _player->DefaultRecoverFromTackle();
    _player->StopDetectStopCoroutine();
    // Input is off at this point, so no drag event will set the pace. A finger still held resumes
    // the run if the character has acceleration left; otherwise it stops.
    if (DragHandler::Instance()->Pressed() && _player->ActualAcceleration > 0.0f)
        _player->StartRunning();
    else
        _player->StopRunning();
    _player->FireRecoveredFromTackleEvent();
    // Comes last because Toggle takes up a held finger at once and may raise DragBegin from inside
    // this call, which starts the character running. That must follow the recovery, not precede
    // it.
    DragHandler::Instance()->Toggle(true);
}

void PlayerController::RecoverFromSlide() {
    _player->DefaultRecoveredFromSlideHandler();
    _player->StopDetectStopCoroutine();
    // Goes through the coroutine controller with no delay instead of being called directly. The
    // lambda captures nothing, so it does not depend on this controller still existing.
    Orvanta::CoroutineController::DoAfterGivenTime(0.0f, [] { DragHandler::Instance()->Toggle(true); });
}

void PlayerController::CatchBall() {
    _player->DefaultCatchBallHandler();
    VibrationController::Vibrate(VibrationIntensity::Soft);
    LoseCharge();
}

void PlayerController::DropBall() {
    _player->DefaultDropBallHandler();
    LoseCharge();
    VibrationController::Vibrate(VibrationIntensity::Soft);
}

void PlayerController::CelebratingSlide(float power) {
    _player->DefaultCelebratingSlideHandler(power);
    DragHandler::Instance()->Toggle(false);
}

void PlayerController::SlideTackle() {
    _player->DefaultSlideTackleHandler();
    DragHandler::Instance()->Toggle(false);
}

void PlayerController::Shoot() {
    _player->DefaultShootHandler();
    VibrationController::Vibrate(VibrationIntensity::Soft);
}

void PlayerController::OnFullyCharged() {
    _player->Body->ToggleFullChargeParticle(true);
    // The particle shows in any mood, but listeners hear of a full charge only when the character
    // is neither happy nor sad. LoseCharge has no such test, so they can receive false without an
    // earlier true.
    if (!_player->Happy && !_player->Sad)
        FullyCharged.Raise(true);
}

void PlayerController::ResetPlayer() {
    _player->DefaultResetHandler();
    // A reset can find the character without a body.
    if (_player->Body)
        _player->Body->ToggleFullChargeParticle(false);
}

void PlayerController::DisposeCharacter() {
    // The body goes back to the pool, out of reach of the dismissal that follows.
    if (_player->Body)
        _player->Body->FurryModeActivated.Unsubscribe(this, &PlayerController::PublishFuryModeActivatedEvent);
    _player->DefaultDisposeHandler();
    DisposePlayer();
}

} // namespace Game
