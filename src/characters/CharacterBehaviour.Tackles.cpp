/*
 * Carries a character through contact with opponents: a trigger reports them, a slide adds a burst
 * of speed, and a tackle strips the character of ball, charge, speed and boost and starts a timed
 * recovery. By default that recovery has two stages: when its routine ends the character turns
 * invulnerable for a while, and `FireRecoveredFromTackleEvent` gives it back its triggers and its
 * layer.
 */
#include "characters/CharacterBehaviour.h"
#include "characters/AnimationBehaviour.h"
#include "characters/PhysicsNames.h"
#include "characters/PlayerBodyBehaviour.h"
#include "data/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/CoroutineController.h"

namespace Game {

using namespace Engine;
using Orvanta::CoroutineController;

namespace {

constexpr std::string_view RecoveryKey = "RecoveryCoroutine";
constexpr std::string_view SlideFlagKey = "SlideTackleFlagRoutineKey";

/// Enough for a slide to beat any run.
constexpr float SlidingPriority = 10000.0f;

} // namespace

void CharacterBehaviour::HandleTriggerEnter(Collider& other) {
    const SceneObject& object = other.Owner();
    if (object.Layer() != Layers::Named(LayerNames::PlayerTriggers) || object.Tag() == Owner().Tag())
        return;
    // A fully charged human who runs without the ball turns to Fury before the event is raised, so
    // its listeners already see the higher level.
    if (ChargeAmount > FullCharge && _boostLevel != BoostLevels::Fury && _state == CharacterStates::Running &&
        !IsBot() && !HasBall())
        SetBoostLevel(BoostLevels::Fury);
    if (CharacterBehaviour* opponent = object.GetInParents<CharacterBehaviour>())
        CharacterCollided.Raise(*this, *opponent);
}

void CharacterBehaviour::StartSlide(float power) {
    SetState(CharacterStates::Sliding);
    // With power 10, a sliding factor of 1.5 and a charge of 0.8 the body gains 12 units a second,
    // so the charge may be cleared only afterwards.
    PhysicsBody()->AddForce(Owner().Forward() * power * GameConfig::Instance().SlidingFactor.Value() * ChargeAmount,
                            ForceMode::VelocityChange);
    ChargeAmount = 0.0f;
}

void CharacterBehaviour::DefaultSlideTackleHandler() {
    StartSlide(_stats.SlidingPower);
    IsInSlideTackle = true;
}

void CharacterBehaviour::DefaultCelebratingSlideHandler(float power) {
    StartSlide(power);
}

void CharacterBehaviour::DefaultRecoveredFromSlideHandler() {
    CoroutineController::StartCoroutine(ClearSlideFlag(), Key(SlideFlagKey));
}

Routine CharacterBehaviour::ClearSlideFlag() {
    // The flag outlives the sliding state until the next physics step.
    co_await NextFixedUpdate();
    IsInSlideTackle = false;
}

void CharacterBehaviour::StopSlideFlagCoroutine() {
    StopKeyed(SlideFlagKey);
}

float CharacterBehaviour::DefaultTacklePriorityHandler() {
    const GameConfig& config = GameConfig::Instance();
    // At speed 5 with a tackle priority of 1 this is 26; a ball handicap of 0.5 makes it 13, and
    // the last factor doubles that for a bot to 26.
    float priority = Math::SqrLength(PhysicsBody()->Velocity()) + _stats.TacklePriority;
    if (_state == CharacterStates::Sliding)
        priority += SlidingPriority;
    if (HasBall())
        priority *= config.BallCollisionSpeedHandicap;
    return priority * ((IsBot() ? 1.0f : config.PlayerCollisionHandicap.Value()) + _stats.TacklePriority);
}

void CharacterBehaviour::ApplyTackleForce(Vec3 force, bool behind) {
    // Multiplying by the mass cancels it out of the impulse, so `force` is the change of velocity
    // whatever the body weighs.
    PhysicsBody()->AddForce(force * PhysicsBody()->Mass, ForceMode::Impulse);
    Animation()->ApplyForce(force, behind);
}

bool CharacterBehaviour::DefaultTackleHandler(bool sliding) {
    SetState(CharacterStates::Tackled);
    // Left running, the watch would set Idle over Tackled once the body lay still, and the charge
    // could raise the boost level again.
    StopDetectStopCoroutine();
    StopChargingCoroutine();
    ChargeAmount = 0.0f;
    _targetDirection.reset();
    Speed = 0.0f;
    SetBoostLevel(BoostLevels::Base);
    ToggleTriggers(false);
    Owner().SetLayer(Layers::Named(LayerNames::Ragdoll));

    const bool lostBall = HasBall();
    if (lostBall)
        SetBallBehaviour(nullptr);

    const GameConfig& config = GameConfig::Instance();
    const float stun = config.TackleStunDuration * (sliding ? config.SlidingTackleStunFactor.Value() : 1.0f);
    const float recovery = IsBot() ? config.TackleRecoveryDuration : config.TackleRecoveryDurationPlayer;
    const auto onFinished = [this](bool stopped) {
        if (!stopped)
            RecoverFromTackle();
    };
    CoroutineController::StartCoroutine(Recover(stun, recovery), Key(RecoveryKey), true, WhileAlive(this, onFinished));
    Body->FireCollisionParticle();
    return lostBall;
}

Routine CharacterBehaviour::Recover(float stunSeconds, float recoverySeconds) {
    co_await Seconds(stunSeconds);
    bool fallen = false;
    float secondsOnGround = 0.0f;
    // Time on the ground has to be unbroken: with 1 second required, a bounce after 0.6 sets the
    // count back to zero. `Falled` is raised at the first touch only.
    while (secondsOnGround < recoverySeconds) {
        if (IsCharacterOnGround()) {
            if (!std::exchange(fallen, true))
                Falled.Raise(*this);
            secondsOnGround += Time::DeltaTime();
        } else {
            secondsOnGround = 0.0f;
        }
        if (secondsOnGround < recoverySeconds)
            co_await NextFrame();
    }
}

void CharacterBehaviour::StopRecoveryCoroutine() {
    StopKeyed(RecoveryKey);
}

void CharacterBehaviour::DefaultRecoverFromTackle() {
    _invulnerable = true;
    CoroutineController::DoAfterGivenTime(GameConfig::Instance().InvulnerabilityPeriod,
                                          WhileAlive(this, [this] { _invulnerable = false; }));
}

void CharacterBehaviour::DefaultRecoveredFromTackleInternalHandler() {
    ToggleTriggers(true);
    Owner().SetLayer(Layers::Named(LayerNames::Player));
}

void CharacterBehaviour::FireRecoveredFromTackleEvent() {
    // Runs first, so that by default the listeners find the triggers on and the layer restored.
    RecoveredFromTackleInternal();
    RecoveredFromTackle.Raise();
}

} // namespace Game
