/*
 * Handles a character's hold on the ball, from catching to shooting. SetBallBehaviour stores the
 * ball before it calls the catch or drop action, since the catch handler reads it from there. A
 * shot has two stages: DefaultShootHandler fixes the direction and starts the animation, and
 * ShotAtAnim pushes the ball when the clip reports the kick.
 */
#include "characters/CharacterBehaviour.h"
#include "characters/AnimationBehaviour.h"
#include "data/GameConfig.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/CoroutineController.h"
#include "match/BallBehaviour.h"
#include "match/BallHandlingBehaviour.h"
#include "match/GameFieldBehaviour.h"
#include "match/SceneController.h"

namespace Game {

using namespace Engine;

void CharacterBehaviour::SetBallBehaviour(Ref<Game::BallBehaviour> ball) {
    _ball = ball;
    if (ball)
        CatchBall();
    else
        DropBall();
}

void CharacterBehaviour::DefaultCatchBallHandler() {
    _ballHandler->HandleBall(_ball);
    SetBoostLevel(BoostLevels::Base);
    // Each catch has to be matched by one drop, which takes this count down again.
    ++BallOwners();
    // In other states the ball is held without a change of state or a new charge.
    if (_state == CharacterStates::Running || _state == CharacterStates::Sliding) {
        SetState(CharacterStates::Dribbling);
        StartChargingCoroutine(true);
    }
}

void CharacterBehaviour::DefaultDropBallHandler() {
    _ballHandler->ReleaseBall();
    if (IsRunning(_state)) {
        SetState(CharacterStates::Running);
        StartChargingCoroutine(true);
    }
    --BallOwners();
}

void CharacterBehaviour::DefaultShootHandler() {
    // A character whose body has gone back to the pool (the pitch being cleared) has no kick to wait for.
    const Ref<AnimationBehaviour> animation = Animation();
    if (!animation)
        return;
    // The subscription comes before the animation starts, so the kick cannot be missed.
    animation->ShotIt.Subscribe(this, &CharacterBehaviour::ShotAtAnim);
    // Fixed now, so turning during the wind-up does not bend the shot.
    _shootDirection = Owner().Forward();
    StartShotAnim.Raise();
    _shootReady = false;
    Orvanta::CoroutineController::DoAfterGivenTime(GameConfig::Instance().ShootCooldown,
                                                   WhileAlive(this, [this] { _shootReady = true; }));
}

void CharacterBehaviour::ShotAtAnim() {
    // Unsubscribing comes before the ball check, so a wind-up whose ball was lost leaves no
    // listener behind for the next kick.
    Animation()->ShotIt.Unsubscribe(this, &CharacterBehaviour::ShotAtAnim);
    if (!HasBall())
        return;
    Rigidbody& ball = *_ball->PhysicsBody();
    ball.AddForce(GameConfig::Instance().SpeedBasedElevationEnabled ? ElevatedShot(ball.Mass) : FlatShot(),
                  ForceMode::Impulse);
    _ball->SetLastShoot(this);
    _ball->GoalReason = GoalReason::Shoot;
    // This clears _ball, so the push and the shot's record come first. The charge is reset last
    // because both shot formulas read it.
    SetBallBehaviour(nullptr);
    ChargeAmount = 0.0f;
    HitTheBall.Raise(*this);
}

Vec3 CharacterBehaviour::FlatShot() const {
    const float power = _stats.ShootingPower * GameConfig::Instance().ShootingFactor;
    // Elevation only tilts the shot: with power 10 and elevation 10 it leaves at 45 degrees, still
    // with an impulse of 10 at full charge and 5 at half.
    return Math::Normalized(_shootDirection * power + Owner().Up() * _stats.ShootingElevation) * power * ChargeAmount;
}

// The harder the shot, the higher the ball flies.
Vec3 CharacterBehaviour::ElevatedShot(float ballMass) const {
    const GameConfig& config = GameConfig::Instance();
    const float power = _stats.ShootingPower * config.ShootingFactor * config.ElevatedShootingPowerScale * ChargeAmount;
    const float height = Math::Clamp(power / ballMass * config.ElevationMultiplier, 0.0f, config.MaxElevation);
    // The upward speed that just reaches the height: with gravity 10 and height 1.25 it is 5.
    const float rise = std::sqrt(2.0f * glm::length(Physics::Gravity()) * height);
    const Vec3 lift = Owner().Up() * rise * ballMass;

    const Vec3 ahead = Math::Normalized(_shootDirection);
    const float angle = Math::DegToRad * Math::SignedAngle(ahead, Math::Normalized(_shootDirection * power + lift),
                                                           glm::cross(_shootDirection, Math::Up));
    // The forward speed that goes with this rise at the aimed angle: a rise of 5 at 45 degrees
    // gives 5.
    const float speed = rise * std::cos(angle) / std::sin(angle);
    // Without any rise the angle is 0 and the division is not finite; the test keeps NaN out of
    // the impulse.
    return ahead * (std::isfinite(speed) ? speed : 0.0f) * ballMass + lift;
}

float CharacterBehaviour::ShootDistance() const {
    const Ref<GameFieldBehaviour> field = SceneController::Instance()->CurrentGameField();
    if (!field || !field->Ball())
        return 0.0f;
    const Rigidbody& ball = *field->Ball()->PhysicsBody();
    return std::abs((_stats.ShootingPower - glm::length(Physics::Gravity())) * ChargeAmount / ball.Mass * ball.Drag);
}

} // namespace Game
