/*
 * Runs a gift box that opens through its state machine. StartAnimation raises a flag, the clips
 * report back by name through OnClipEvent, and the "BoxOpen" event hands control to the caller.
 * That event also starts a short timer, which lowers the flag and hides the box. The caller's
 * callback therefore waits for the clip's event and does not run inside StartAnimation itself.
 */
#include "screens/popups/GiftboxAnimationBehaviour.h"

#include "engine/animation/StateMachine.h"
#include "engine/scene/SceneObject.h"
#include "framework/CoroutineController.h"
#include "services/VibrationController.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

// Names the delayed hide, so that OnBoxOpen can find and stop one that is still pending.
constexpr const char* HideKey = "GiftboxAnimationBehaviour";
constexpr float HideDelay = 0.23f;
constexpr ParameterId PlayAnimation = "PlayAnimation";

} // namespace

void GiftboxAnimationBehaviour::OnCreate() {
    Animator->ClipEvent.Subscribe(this, &GiftboxAnimationBehaviour::OnClipEvent);
}

void GiftboxAnimationBehaviour::OnClipEvent(std::string_view name) {
    if (name == "BoxOpen")
        OnBoxOpen();
    else if (name == "IdleEnter")
        OnIdleEnter();
    else if (name == "LootboxAnimBegin")
        OnLootboxAnimBegin();
    else if (name == "LootboxAnimEnd")
        OnLootboxAnimEnd();
}

void GiftboxAnimationBehaviour::Show() {
    Root->SetActive(true);
}

void GiftboxAnimationBehaviour::Hide() {
    Root->SetActive(false);
}

void GiftboxAnimationBehaviour::OnLootboxAnimBegin() {
    FlashParticle->SetActive(true);
}

void GiftboxAnimationBehaviour::OnLootboxAnimEnd() {
    FlashParticle->SetActive(false);
}

void GiftboxAnimationBehaviour::StartAnimation(std::function<void()> onComplete) {
    Animator->SetBool(PlayAnimation, true);
    // Kept until OnBoxOpen; a second start before then replaces the first callback, which then
    // never runs.
    _onComplete = std::move(onComplete);
}

void GiftboxAnimationBehaviour::OnBoxOpen() {
    // Taken out of the field before it runs, so a repeated event finds none, and a callback that
    // starts a new animation does not lose the one it stores.
    if (const std::function<void()> done = std::exchange(_onComplete, nullptr))
        done();
    Confetti->SetActive(true);
    VibrationController::Vibrate(VibrationIntensity::Default);
    // A pending hide is dropped first, so the 0.23 seconds count from the latest opening.
    if (CoroutineController::IsCoroutineRunning(HideKey))
        CoroutineController::StopCoroutine(HideKey);
    // WhileAlive guards the callback, which uses `this` after a delay in which the component may
    // have gone.
    CoroutineController::DoAfterGivenTime(HideDelay,
                                          WhileAlive(this,
                                                     [this] {
                                                         FlashParticle->SetActive(false);
                                                         Animator->SetBool(PlayAnimation, false);
                                                         Hide();
                                                     }),
                                          HideKey);
}

void GiftboxAnimationBehaviour::OnIdleEnter() {
    if (Confetti->ActiveSelf())
        Confetti->SetActive(false);
}

} // namespace Game
