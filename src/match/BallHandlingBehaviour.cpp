/*
 * Keeps the ball at a character's feet by steering its rigidbody in each physics step. HandleBall
 * takes the ball and starts two routines: one raises the pull gradually, the other brakes the ball
 * until it is near the target. OnFixedUpdate does the lasting work, and ReleaseBall undoes the
 * hold. Initialize must come first, because the handler is read without a check.
 */
#include "match/BallHandlingBehaviour.h"

#include "characters/CharacterBehaviour.h"
#include "characters/PhysicsNames.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "match/BallBehaviour.h"

namespace Game {
using namespace Engine;

namespace {

constexpr float BuildUpSeconds = 0.3f;
constexpr float SettledDistance = 0.25f;
constexpr float SettlingDamping = 0.7f;

void LetBallPassThroughPlayers(bool pass) {
    Physics::IgnoreLayerCollision(Layers::Named(LayerNames::Player), Layers::Named(LayerNames::Ball), pass);
}

} // namespace

void BallHandlingBehaviour::Initialize(CharacterBehaviour& handler) {
    _handler = &handler;
}

Vec3 BallHandlingBehaviour::BallTargetPosition() const {
    return Owner().LocalToWorld(_ballOffset);
}

void BallHandlingBehaviour::HandleBall(Ref<BallBehaviour> ball) {
    _ball = ball;
    ball->BallOwner = _handler;
    _ballRigidbody = ball->PhysicsBody();
    _handleBall = true;
    LetBallPassThroughPlayers(true);
    // Routines left from an earlier ball would go on writing the pull and the velocity beside the
    // new ones.
    StopAllRoutines();
    StartRoutine(BuildUpForce(BuildUpSeconds));
    StartRoutine(Stabilize(SettledDistance));
}

void BallHandlingBehaviour::ReleaseBall() {
    // Testing and clearing the flag together makes a repeated call do nothing; OnFixedUpdate makes
    // one in every step without a ball.
    if (!std::exchange(_handleBall, false))
        return;
    LetBallPassThroughPlayers(false);
    if (_ball)
        _ball->BallOwner = nullptr;
    _ball = nullptr;
    _ballRigidbody = nullptr;
    StopAllRoutines();
}

void BallHandlingBehaviour::OnFixedUpdate() {
    // A ball may be destroyed at someone's feet; the layers must meet again for the next one.
    if (!_ballRigidbody) {
        ReleaseBall();
        return;
    }
    const float speed = _handler->NormalizedSpeed();
    _deadZoneSqr = Math::Lerp(MaxDeadZone, RunningDeadZone, speed);
    // With the default offsets, half speed gives 0.35 + 0.25 * 0.5 = 0.475.
    _ballOffset = BallOffsetDirection * Math::Lerp(MinBallOffset, MaxBallOffset, speed);

    // Height is left out, so the pull acts only along the ground.
    const Vec3 delta = Math::Flat(BallTargetPosition() - _ball->Owner().Position());
    if (Math::SqrLength(delta) < _deadZoneSqr)
        _ballRigidbody->SetVelocity({0, _ballRigidbody->Velocity().y, 0});
    else
        _ballRigidbody->AddForce(delta * _appliedForceScale, ForceMode);
}

Routine BallHandlingBehaviour::BuildUpForce(float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        _appliedForceScale = Math::Lerp(0.0f, ForceScale, elapsed / duration);
        RunningDeadZone = Math::Lerp(_deadZoneSqr, 0.0f, elapsed / duration);
        co_await NextFrame();
    }
    // The loop ends before its factor reaches 1, so the full value is set here.
    _appliedForceScale = ForceScale;
}

Routine BallHandlingBehaviour::Stabilize(float threshold) {
    for (bool settled = false; !settled;) {
        co_await NextFixedUpdate();
        if (!_ballRigidbody)
            co_return;
        settled = glm::distance(_ball->Owner().Position(), BallTargetPosition()) <= threshold;
        // Damping alone leaves 0.7 * 0.7 = 0.49 of the speed after two steps.
        _ballRigidbody->SetVelocity(settled ? Vec3() : _ballRigidbody->Velocity() * SettlingDamping);
    }
}

} // namespace Game
