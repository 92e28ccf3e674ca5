#pragma once

#include "engine/physics/Rigidbody.h"

namespace Game {

class BallBehaviour;
class CharacterBehaviour;

/// Dribbling: pulls the ball that its character holds towards a point in front of the feet.
class BallHandlingBehaviour : public Engine::Component {
public:
    Engine::Vec3 BallOffsetDirection = Engine::Math::Forward; ///< In the character's frame.
    float MaxBallOffset = 0.6f;                               ///< At top speed.
    float MinBallOffset = 0.35f;                              ///< At a standstill.
    float ForceScale = 0.0f;                                  ///< The full pull for each unit of distance.
    Engine::ForceMode ForceMode = Engine::ForceMode::Force;

    /// Within this squared distance of the point the ball is stopped instead of pulled: standing, and at top speed.
    float MaxDeadZone = 0.05f;
    float RunningDeadZone = 0.0f;

    void Initialize(CharacterBehaviour& handler);
    void HandleBall(Engine::Ref<BallBehaviour> ball);

    /// Does nothing while not dribbling.
    void ReleaseBall();

    Engine::Vec3 BallTargetPosition() const;

    void OnCreate() override { BallOffsetDirection = Engine::Math::Normalized(BallOffsetDirection); }
    void OnFixedUpdate() override;
    void OnDisable() override { ReleaseBall(); }

private:
    Engine::Routine BuildUpForce(float duration);
    Engine::Routine Stabilize(float threshold);

    Engine::Ref<CharacterBehaviour> _handler;
    Engine::Ref<BallBehaviour> _ball;
    Engine::Ref<Engine::Rigidbody> _ballRigidbody;
    Engine::Vec3 _ballOffset;
    float _deadZoneSqr = 0.0f;
    float _appliedForceScale = 0.0f;
    bool _handleBall = false;
};

} // namespace Game
