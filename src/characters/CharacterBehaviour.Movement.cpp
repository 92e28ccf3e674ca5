/*
 * Turns orders to start and stop into motion: they set `ActualAcceleration`, physics steps add it
 * to `Speed` once the match is on, and steering makes that speed the body's velocity along a
 * gradually turned heading. Starting also fills a charge, which lifts the boost level when full;
 * stopping shoots, slides or drops the charge, then brakes and starts a watch that sets Idle once
 * the body is still. Charge and watch are keyed coroutines, so a start has to cancel the watch and
 * a stop the charge.
 */
#include "characters/CharacterBehaviour.h"
#include "characters/AnimationBehaviour.h"
#include "characters/PhysicsNames.h"
#include "characters/PlayerBodyBehaviour.h"
#include "characters/RagdollHelper.h"
#include "data/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/CoroutineController.h"

namespace Game {

using namespace Engine;
using Orvanta::CoroutineController;

namespace {

constexpr std::string_view DetectStopKey = "DetectStop";
constexpr std::string_view ChargingKey = "ChargingCorotuine";

/// Braking is this many times as hard as accelerating.
constexpr float BrakingFactor = 5.0f;
constexpr float FullStopSpeed = 0.1f;

} // namespace

// The speed is taken from the stats at this moment, so calling it again with the present level
// picks up changed stats.
void CharacterBehaviour::SetBoostLevel(int level) {
    _boostLevel = level;
    if (level == BoostLevels::Base)
        _topSpeed = _stats.BaseSpeed;
    else
        _topSpeed = level == BoostLevels::Boost ? _stats.BoostSpeed : _stats.FurySpeed;
    if (IsRunning(_state) && Body)
        Body->SetRunningLevel(level);
}

float CharacterBehaviour::TopSpeed() const {
    const GameConfig& config = GameConfig::Instance();
    switch (_boostLevel) {
    case BoostLevels::Base: return _topSpeed * config.BaseSpeedFactor;
    case BoostLevels::Boost: return _topSpeed * config.BoostSpeedFactor;
    case BoostLevels::Fury: return _topSpeed * config.FurySpeedFactor;
    default: return _topSpeed;
    }
}

// The top speed is zero until the first `SetBoostLevel`, hence the guard against dividing by it.
float CharacterBehaviour::NormalizedSpeed() const {
    const float topSpeed = TopSpeed();
    return topSpeed == 0.0f ? 0.0f : Speed / topSpeed;
}

bool CharacterBehaviour::IsCharacterOnGround() const {
    const Ref<AnimationBehaviour> animation = Animation();
    return animation && animation->Ragdoll->RagdollEnabled() ? animation->Ragdoll->IsGrounded() : _touchingGround;
}

void CharacterBehaviour::OnCollisionEnter(const Collision& collision) {
    if (collision.Other.Owner().Tag() == Tags::Ground)
        _touchingGround = true;
}

void CharacterBehaviour::OnCollisionExit(const Collision& collision) {
    if (collision.Other.Owner().Tag() == Tags::Ground)
        _touchingGround = false;
}

void CharacterBehaviour::DefaultUpdate() {
    PhysicsBody()->WakeUp();
}

void CharacterBehaviour::DefaultPhysicsUpdate() {
    if (!Animation())
        return;
    _preUpdateVelocity = PhysicsBody()->Velocity();
    if (_matchStarted)
        ApplyAcceleration(ActualAcceleration);
    // Only a running character on the ground is steered; otherwise the velocity is left alone,
    // which lets a slide or a fall run out by physics.
    if (_targetDirection && IsRunning(_state) && IsCharacterOnGround())
        Steer(*_targetDirection);
    else
        Animation()->Move(Owner().Forward() * Speed);
}

void CharacterBehaviour::ApplyAcceleration(float acceleration) {
    float cap = TopSpeed();
    if (_state == CharacterStates::Dribbling) {
        const GameConfig& config = GameConfig::Instance();
        // The fuller the charge, the nearer the cap comes to the dribbling factor: a base speed of
        // 10, a base factor of 1, a dribbling factor of 0.6 and half a charge give 0.8 * 10 = 8.
        cap = Math::Lerp<float>(1.0f, config.DribblingSpeedFactor, ChargeAmount) * _stats.BaseSpeed *
              config.BaseSpeedFactor;
        if (Speed > cap && acceleration > 0.0f)
            acceleration = -acceleration;
    }
    Speed = Math::Clamp(Speed + acceleration * Time::FixedDeltaTime, 0.0f, cap);
}

void CharacterBehaviour::Steer(Vec3 direction) {
    const Vec3 position = Owner().Position();
    CoveredDistance += glm::distance(std::exchange(_previousPosition, position), position);

    const float angle = Math::SignedAngle(Owner().Forward(), direction, Math::Up);
    // Degrees in one physics step, fewer the faster it runs: 90 degrees off at speed 10 with a
    // maneuver ability of 0.5 gives 4.5, unless the maximum is lower. At rest the maximum applies,
    // which avoids a division by zero.
    const float turn = Speed > 0.0f
                           ? std::min(std::abs(angle) / Speed * _stats.ManeuverAbility, _stats.MaxRotationSpeed)
                           : _stats.MaxRotationSpeed;
    const Vec3 forward = Math::AngleAxis(Math::Sign(angle) * turn, Math::Up) * Owner().Forward();
    PhysicsBody()->SetVelocity(forward * Speed);
    Owner().SetRotation(Math::LookRotation(forward));
    Animation()->Move(forward);
}

void CharacterBehaviour::StartRunning() {
    ActualAcceleration = _stats.Acceleration;
    SetState(HasBall() ? CharacterStates::Dribbling : CharacterStates::Running);
    StartChargingCoroutine(false);
    // A watch left from the last stop could otherwise set the state to Idle after the new start.
    StopDetectStopCoroutine();
}

void CharacterBehaviour::StopRunning() {
    const GameConfig& config = GameConfig::Instance();
    if (HasBall()) {
        Shoot();
    } else if (IsBot() || ChargeAmount <= config.RequiredChargeAmountToSlide) {
        ChargeAmount = 0.0f;
    } else if (Happy) {
        CelebratingSlide(config.CelebratingSlidePower);
        Animation()->SetSlideOnKneeToggle(true);
    } else {
        SlideTackle();
    }
    Brake();
    DetectFullStop(Hook(this, &CharacterBehaviour::OnFullStop));
    SetBoostLevel(BoostLevels::Base);
    StopChargingCoroutine();
}

// An acceleration of 4 becomes -20, which takes a speed of 10 to zero in half a second.
void CharacterBehaviour::Brake() {
    ActualAcceleration = -BrakingFactor * _stats.Acceleration;
}

void CharacterBehaviour::DetectFullStop(std::function<void(bool)> onComplete) {
    CoroutineController::StartCoroutine(WaitForFullStop(), Key(DetectStopKey), true,
                                        WhileAlive(this, std::move(onComplete)));
}

Routine CharacterBehaviour::WaitForFullStop() {
    // The body can halt before its slide animation has ended; the state has to stay Sliding until
    // then.
    const auto stillSliding = [this] {
        return _state == CharacterStates::Sliding && Animation() && !Animation()->SlideCompleted;
    };
    while (glm::length(PhysicsBody()->Velocity()) > FullStopSpeed || stillSliding())
        co_await NextFrame();
}

void CharacterBehaviour::OnFullStop(bool stopped) {
    // True means that the watch was cancelled, by a new run or a tackle for instance, so the state
    // set there must stand.
    if (stopped)
        return;
    _targetDirection.reset();
    Brake();
    if (_state == CharacterStates::Sliding)
        RecoverFromSlide();
    SetState(CharacterStates::Idle);
}

void CharacterBehaviour::StopDetectStopCoroutine() {
    StopKeyed(DetectStopKey);
}

void CharacterBehaviour::StartChargingCoroutine(bool renew) {
    if (renew)
        ChargeAmount = 0.0f;
    const auto onFinished = [this](bool stopped) {
        if (stopped)
            return;
        OnFullyCharged();
        if (!HasBall())
            SetBoostLevel(BoostLevels::Boost);
    };
    CoroutineController::StartCoroutine(FillCharge(), Key(ChargingKey), true, WhileAlive(this, onFinished));
}

Routine CharacterBehaviour::FillCharge() {
    float progress = 0.0f;
    while (ChargeAmount < 1.0f) {
        // A two-second charge grows by 0.01 in a frame of 0.02 seconds. A duration of zero fills
        // it at once instead of dividing by zero.
        progress = _stats.ChargeDuration > 0.0f ? progress + Time::DeltaTime() / _stats.ChargeDuration : 1.0f;
        ChargeAmount = Math::Clamp01(progress);
        if (ChargeAmount < 1.0f)
            co_await NextFrame();
    }
}

void CharacterBehaviour::StopChargingCoroutine() {
    StopKeyed(ChargingKey);
}

} // namespace Game
