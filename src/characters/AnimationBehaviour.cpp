/*
 * Drives a body's state machine from its character's movement and events, and passes clip events
 * back as gameplay signals. Initialize ties the body to one character and has to come before
 * ApplyForce or the animation setters, which use the references it fills; Dispose unties the body
 * so that another character can take it. A tackle needs ApplyForce first, because OnStateChanged
 * reads the stored side and impulse to choose between a stagger and a ragdoll. The slide flags are
 * shared by the per-step movement and the clip events, which take over the playback speed while
 * the body gets up.
 */
#include "characters/AnimationBehaviour.h"

#include "characters/AnimationNames.h"
#include "characters/CharacterBehaviour.h"
#include "characters/RagdollHelper.h"
#include "data/GameConfig.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "framework/CoroutineController.h"
#include "match/GameController.h"

namespace Game {

using namespace Engine;
namespace Parameters = AnimationParameters;

namespace {

constexpr float DampTime = 0.1f;
constexpr float SprintForward = 2.0f;
constexpr float FuryPlaybackSpeed = 2.0f;

} // namespace

void AnimationBehaviour::Initialize(CharacterBehaviour& character) {
    _character = &character;
    // The animator stays set after Dispose, so a body that is taken up again keeps its one
    // subscription to clip events and only hooks the new character's events.
    if (!_animator) {
        _animator = &Owner().Require<StateMachine>();
        _animator->ClipEvent.Subscribe(this, &AnimationBehaviour::OnClipEvent);
    }
    character.StateChanged.Subscribe(this, &AnimationBehaviour::OnStateChanged);
    character.StartShotAnim.Subscribe(this, &AnimationBehaviour::OnStartShot);
    character.RecoveredFromTackle.Subscribe(this, &AnimationBehaviour::OnRecoveredFromTackle);
}

void AnimationBehaviour::Dispose() {
    // The exchange empties _character before anything else, so a second Dispose skips this block
    // and Move returns early from then on.
    if (const Ref<CharacterBehaviour> character = std::exchange(_character, nullptr)) {
        character->StateChanged.Unsubscribe(this, &AnimationBehaviour::OnStateChanged);
        character->StartShotAnim.Unsubscribe(this, &AnimationBehaviour::OnStartShot);
        character->RecoveredFromTackle.Unsubscribe(this, &AnimationBehaviour::OnRecoveredFromTackle);
    }
    // A shot that never got to its kick must not go off when another character has this body.
    ShotIt.Clear();
    Reset();
}

void AnimationBehaviour::Reset() {
    Ragdoll->Reset();
    // There is no animator before the first Initialize; a reset that early only restores the
    // ragdoll and the flags.
    if (_animator) {
        _animator->SetTrigger(Parameters::Reset);
        ClearGetUp();
        Happy(false);
        Sad(false);
        CallForPass(false);
    }
    _slideOnKnee = false;
    _gettingUpFromSlide = false;
    SlideCompleted = true;
}

void AnimationBehaviour::Move(Vec3 move) {
    if (!_character)
        return;
    // The inverse rotation brings the world direction into the body's own frame, so z is the share
    // going forward and x the share going sideways. An input longer than 1 counts as 1.
    const Vec3 local = Math::Flat(glm::conjugate(Owner().Rotation()) * Math::ClampLength(move, 1.0f));
    // The angle from straight ahead, in radians: a move to the side, (1, 0, 0), gives about 1.57.
    // The zero test matters because atan2(0, -0) is pi, which would spin a body that stands still.
    const float turnAmount = local == Vec3() ? 0.0f : std::atan2(local.x, local.z);

    if (!_slideOnKnee) {
        // The step shrinks as the body comes round. With the default speeds, a move straight to
        // the side has z = 0 and turns at 180 * 1.57, about 283 degrees a second, or 5.7 degrees
        // in a step of 0.02 s.
        const float degrees =
            Math::Lerp(StationaryTurnSpeed, MovingTurnSpeed, local.z) * turnAmount * Time::DeltaTime();
        Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * Math::AngleAxis(degrees, Math::Up)));
    }
    WriteMovement(local.z, turnAmount);
}

void AnimationBehaviour::WriteMovement(float forwardAmount, float turnAmount) {
    StateMachine& animator = *_animator;
    const bool sprinting = _character->BoostLevel() == BoostLevels::Boost;
    const bool fury = _character->BoostLevel() == BoostLevels::Fury;
    const bool sliding = _character->State() == CharacterStates::Sliding;
    // Movement alone never gives more than 1 here, because Move clamps its input, so 2 is a value
    // that only a sprint aims for.
    animator.SetFloat(Parameters::Forward, sprinting ? SprintForward : forwardAmount, DampTime, Time::DeltaTime());
    animator.SetFloat(Parameters::Turn, turnAmount, DampTime, Time::DeltaTime());
    animator.SetBool(Parameters::OnGround, _character->IsCharacterOnGround());
    animator.SetFloat(Parameters::SlideAmount, sliding && _slideOnKnee ? 1.0f : 0.0f);
    animator.SetInt(Parameters::Slide, sliding ? 1 : 0);
    animator.SetBool(Parameters::BendForward, fury);
    ShowLayer(AnimationLayers::Fury, fury);
    // SlideGetUpStarted has set its own speed; without this test the next step would overwrite it
    // before the body is up.
    if (!_gettingUpFromSlide)
        animator.SetSpeed(fury ? FuryPlaybackSpeed : GameConfig::Instance().AnimationRunningSpeedMultiplier.Value());
}

void AnimationBehaviour::ShowLayer(int layer, bool on) {
    _animator->SetLayerWeight(layer, on ? 1.0f : 0.0f);
}

void AnimationBehaviour::Happy(bool on) {
    _animator->SetBool(Parameters::Happy, on);
    ShowLayer(AnimationLayers::Happy, on);
}

void AnimationBehaviour::Sad(bool on) {
    _animator->SetBool(Parameters::Sad, on);
    // A new variant is drawn on each call, also when the mood is being switched off.
    _animator->SetInt(Parameters::SadParam, Random::Range(0, Parameters::KindsOfDespair));
    ShowLayer(AnimationLayers::Sad, on);
}

void AnimationBehaviour::CallForPass(bool on) {
    _animator->SetBool(Parameters::AskBall, on);
    ShowLayer(AnimationLayers::CallForPass, on);
}

void AnimationBehaviour::ApplyForce(Vec3 force, bool behind) {
    const GameConfig& config = GameConfig::Instance();
    const bool boids = GameController::BoidsEnabled();
    const float horizontal = boids ? config.BoidsRagdollTackleFactor : config.RagdollTackleFactor;
    const float vertical = boids ? config.BoidsRagdollTackleFactorVertical : config.RagdollTackleFactorVertical;
    _tackledFromBehind = behind;
    // Scaling by the mass ratio gives the ragdoll the speed that the force would give the
    // character's body, before the factors. A force of 300 on a mass of 75 means a speed of 4; a
    // ragdoll of 60 gets 240, which is 4 again.
    _tackleImpulse = Ragdoll->Mass() / _character->PhysicsBody()->Mass * force * Vec3(horizontal, vertical, horizontal);
}

void AnimationBehaviour::OnStateChanged(CharacterBehaviour& character, CharacterStates state) {
    const bool tackled = state == CharacterStates::Tackled;
    const bool staggers = tackled && !character.IsBot();
    SlideCompleted = false;
    // Both layers are written on every state change, so leaving the tackled state also hides them.
    ShowLayer(AnimationLayers::HitFromBehindUpper, staggers && _tackledFromBehind);
    ShowLayer(AnimationLayers::HitFromBehindLower, staggers && _tackledFromBehind);
    // A hit from behind shows through the two layers above, so only a stagger from the front sets
    // 1 here.
    _animator->SetFloat(Parameters::Tackled, staggers && !_tackledFromBehind ? 1.0f : -1.0f);
    if (!tackled || staggers)
        return;

    Ragdoll->SetRagdollEnabled(true);
    // The push comes after the physics step, once the ragdoll is on. The body and the impulse are
    // read at that moment, not now.
    Orvanta::CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this] {
        if (Ragdoll->ForceBody)
            Ragdoll->ForceBody->AddForce(_tackleImpulse, ForceMode::Impulse);
    }));
}

void AnimationBehaviour::OnRecoveredFromTackle() {
    if (!_character->IsBot()) {
        _animator->SetFloat(Parameters::Tackled, -1.0f);
        return;
    }
    // The body got up where it landed, and the character joins it there.
    _character->Owner().SetPosition(Owner().Position());
    // The local offset is cleared only after the character has taken over the body's position; the
    // other way round, the landing place would be lost.
    Owner().SetLocalPosition({});
    Owner().SetLocalRotation({});
}

void AnimationBehaviour::OnStartShot() {
    // Stays 1 until the clip's "ShotDone" event sets it back to 0.
    _animator->SetInt(Parameters::Shot, 1);
}

void AnimationBehaviour::OnClipEvent(std::string_view name) {
    if (name == "Shot")
        Shot();
    else if (name == "ShotDone")
        ShotDone();
    else if (name == "SlideGetUpStarted")
        SlideGetUpStarted();
    else if (name == "SlideDone")
        SlideDone();
    else if (name == "GetUpCompleted")
        GetUpCompleted();
}

void AnimationBehaviour::ShotDone() {
    _animator->SetInt(Parameters::Shot, 0);
}

void AnimationBehaviour::SlideGetUpStarted() {
    _gettingUpFromSlide = true;
    _animator->SetSpeed(GameConfig::Instance().SlideGetUpAnimSpeed);
}

void AnimationBehaviour::SlideDone() {
    // Holds only until the next Move, which sets the speed again now that the get-up flag is being
    // cleared.
    _animator->SetSpeed(1.0f);
    SlideCompleted = true;
    _gettingUpFromSlide = false;
    _animator->SetInt(Parameters::Slide, 0);
}

void AnimationBehaviour::GetUpCompleted() {
    // The pose values are cleared before the event, so its listeners find the get-up already
    // finished.
    ClearGetUp();
    GetUpDone.Raise();
}

void AnimationBehaviour::ClearGetUp() {
    _animator->SetFloat(Parameters::GetUpFromBack, 0.0f);
    _animator->SetFloat(Parameters::GetUpFromBelly, 0.0f);
}

} // namespace Game
