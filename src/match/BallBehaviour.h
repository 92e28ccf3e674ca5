#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "match/GoalReason.h"

namespace Engine {
class ParticleSystem;
class Renderer;
class Rigidbody;
} // namespace Engine

namespace Game {

class BallTrailBehaviour;
class CharacterBehaviour;

/// The ball. It notices goals and what it touches, and remembers whom a goal would be credited to.
class BallBehaviour : public Engine::Component {
public:
    static inline Engine::StaticEvent<BallBehaviour&, bool> ActiveStatusChanged;

    /// The goal's trigger and the scorer, who may be null. Raised once until `Reset`.
    static inline Engine::StaticEvent<Engine::Collider&, CharacterBehaviour*, Game::GoalReason> Goal;
    static inline Engine::StaticEvent<Engine::Collider&, BallBehaviour&> BallCollidedWithPlayer;
    static inline Engine::StaticEvent<BallBehaviour&, const Engine::Collision&> BallCollidedWithWall;
    static inline Engine::StaticEvent<BallBehaviour&> BallCollidedWithCrossbar;

    Engine::Ref<Engine::ParticleSystem> GoalParticles; ///< Optional.
    Engine::Ref<BallTrailBehaviour> Trail;             ///< Optional.
    Engine::LayerMask PlayerLayers = 0;                ///< What its trigger takes for a character.

    Game::GoalReason GoalReason = Game::GoalReason::None; ///< How a goal would be scored now.
    bool IsGoal = false;
    Engine::Ref<CharacterBehaviour> BallOwner;

    Engine::Ref<Engine::Rigidbody> PhysicsBody() const;
    Engine::Ref<Engine::Collider> BallCollider() const;
    Engine::Ref<Engine::SceneObject> LastTouch() const { return _lastTouch; }

    /// Setting none also clears the owner.
    Engine::Ref<CharacterBehaviour> LastShoot() const { return _lastShoot; }
    void SetLastShoot(Engine::Ref<CharacterBehaviour> character);

    /// Lays it on the ground there, at rest and ready for play.
    void PlaceAt(Engine::Vec3 position);
    void Reset();
    void ToggleTrail(bool on);

    /// Hides it in a burst of particles.
    void ExplodeBall();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { ActiveStatusChanged.Raise(*this, false); }
    void OnDestroy() override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    static Engine::Routine FireGoalParticles(Engine::Ref<Engine::ParticleSystem> particles,
                                             Engine::Ref<Engine::Rigidbody> body);

    void OnPlayerContact(Engine::Collider& other);
    void OnGoal(Engine::Collider& goal);
    void Show(bool visible);

    Engine::Ref<Engine::SceneObject> _lastTouch;
    Engine::Ref<CharacterBehaviour> _lastShoot;
    mutable Engine::Ref<Engine::Rigidbody> _rigidbody;
    mutable Engine::Ref<Engine::Collider> _ballCollider;
};

} // namespace Game
