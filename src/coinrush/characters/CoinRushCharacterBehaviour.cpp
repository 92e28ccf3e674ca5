/*
 * Turns a wanted direction into a rigidbody velocity. Move stores the direction and starts a timed
 * charge routine that raises the speed level, and the level picks the top speed. The physics step
 * then brings speed, facing and velocity towards these, while each frame passes the speed to the
 * animator. Halt undoes what Move began; Reset, which also runs on disable, halts and clears the
 * rotation.
 */
#include "coinrush/characters/CoinRushCharacterBehaviour.h"

#include "characters/PlayerBodyBehaviour.h"
#include "data/models/CustomizationItemData.h"
#include "engine/animation/StateMachine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "framework/CoroutineController.h"

namespace Game::CoinRush {
using namespace Engine;
using Orvanta::CoroutineController;

namespace {

constexpr ParameterId CelebrationParam = "celebration";
constexpr ParameterId SpeedParam = "speed";
constexpr ParameterId ResetParam = "reset";

} // namespace

void CoinRushCharacterBehaviour::OnEnable() {
    if (CharacterBody) {
        CharacterBody->SetParent(*this);
        CharacterBody->Reset();
    }
    // Each enable starts again from the configured stats, so upgrades given through UpdateStats
    // must come after this or they are lost. Parameters has to be set by then.
    _characterStats = Parameters->Stats;
}

void CoinRushCharacterBehaviour::OnDisable() {
    Reset();
}

void CoinRushCharacterBehaviour::OnUpdate() {
    if (Animator && Animator->Enabled())
        Animator->SetFloat(SpeedParam, _speed);
}

// Charge routines are started and stopped by key, so the instance id keeps one runner's Halt from
// ending another's charge.
std::string CoinRushCharacterBehaviour::ChargeKey() const {
    return "ChargeRoutine" + std::to_string(InstanceId());
}

void CoinRushCharacterBehaviour::Move(Vec3 targetDirection) {
    if (!ValidateMovementInput(targetDirection))
        return;
    _targetDirection = targetDirection;
    // While running, a new direction only replaces the old one; the charge goes on instead of
    // starting again.
    if (_move)
        return;
    SetSpeedLevel(Start);
    CoroutineController::StartCoroutine(ChargeRoutine(), ChargeKey());
    _move = true;
}

Routine CoinRushCharacterBehaviour::ChargeRoutine() {
    float clock = 0.0f;
    while (true) {
        co_await NextFrame();
        clock += Time::DeltaTime();
        // With a ChargeDuration of 2, one second gives 0.5. The last value lies just above 1,
        // because the loop ends only once the clock has passed the duration.
        _charge = clock / _characterStats.ChargeDuration;
        if (clock > _characterStats.ChargeDuration) {
            SetSpeedLevel(Charged);
            co_return;
        }
    }
}

void CoinRushCharacterBehaviour::Halt() {
    if (CoroutineController::IsCoroutineRunning(ChargeKey()))
        CoroutineController::StopCoroutine(ChargeKey());
    SetSpeedLevel(Start);
    _charge = 0.0f;
    _targetDirection = {};
    _move = false;
}

void CoinRushCharacterBehaviour::TryRaging() {
    if (!_move)
        return;
    SetSpeedLevel(Raging);
    CharacterRaging.Raise(*this);
}

void CoinRushCharacterBehaviour::SetSpeedLevel(int level) {
    _speedLevel = level;
    if (CharacterBody)
        CharacterBody->SetRunningLevel(_move || level > Start ? level : -1);
    // Without thresholds there is no first limit to divide by. With a first limit of 4, a speed of
    // 6 gives 1.5; the lower bound of 1 holds for slower running.
    if (Animator && !_characterStats.RunningSpeedThresholds.empty())
        Animator->SetSpeed(std::clamp(_speed / GetInitialSpeedLimit(), 1.0f, GetMaxSpeed()));
}

// The level is held inside the list: with {4, 6}, level 0 gives 4 and levels 1 and 2 both give 6.
// The list must not be empty, or size() - 1 wraps round.
float CoinRushCharacterBehaviour::GetMaxSpeed() const {
    const auto& thresholds = _characterStats.RunningSpeedThresholds;
    return thresholds[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(_speedLevel, 0)), 0,
                                              thresholds.size() - 1)];
}

void CoinRushCharacterBehaviour::SetSkinData(Ref<UniformItemData> uniform, Ref<HatItemData> hat) {
    _uniform = uniform;
    _hat = hat;
    if (!CharacterBody)
        return;
    if (uniform)
        CharacterBody->SetCharacterUniform(uniform->UniformMaterial);
    if (hat)
        CharacterBody->SetCharacterHat(hat->HatPrefab());
    CharacterBody->SetParent(*this);
}

void CoinRushCharacterBehaviour::Celebrate() {
    if (Animator)
        Animator->SetTrigger(CelebrationParam);
}

void CoinRushCharacterBehaviour::Reset() {
    Halt();
    Owner().SetRotation({});
    if (Animator) {
        Animator->SetTrigger(ResetParam);
        _speed = 0.0f;
        Animator->SetFloat(SpeedParam, 0.0f);
    }
    if (RigidBody)
        RigidBody->SetVelocity({});
}

void CoinRushCharacterBehaviour::Step(float deltaTime) {
    // With an Acceleration of 5 and steps of 0.02 s, running gains 0.1 a step and stopping loses
    // 1. The upper bound also cuts the speed at once when the level has dropped.
    if (_move)
        _speed = std::clamp(_speed + _characterStats.Acceleration * deltaTime, 0.0f, GetMaxSpeed());
    else
        _speed = std::max(0.0f, _speed - StoppingFactor * _characterStats.Acceleration * deltaTime);

    Vec3 forward = Owner().Forward();
    if (glm::length(_targetDirection) > MinimumInput) {
        const float angle = Math::SignedAngle(forward, _targetDirection, Math::Up);
        const float cap = _characterStats.MaxRotationSpeed;
        // Faster runners turn less: an angle of 90 with a Manevuerability of 2 gives 30 at speed
        // 6, then the cap applies. The amount is for one step, and a speed of zero takes the cap
        // to avoid the division.
        const float wanted = _speed > 0.0f ? std::abs(angle) * _characterStats.Manevuerability / _speed : cap;
        const float turn = (angle < 0.0f ? -1.0f : 1.0f) * std::min(wanted, cap);
        forward = Math::AngleAxis(turn, Math::Up) * forward;
    }
    forward = Math::Normalized(Math::Flat(forward));
    if (forward == Vec3{})
        forward = Math::Forward;
    if (RigidBody) {
        // The vertical velocity is kept, so that steering does not cancel a fall.
        const float fall = RigidBody->Velocity().y;
        RigidBody->SetVelocity({forward.x * _speed, fall, forward.z * _speed});
    }
    Owner().SetRotation(Math::LookRotation(forward));
}

} // namespace Game::CoinRush
