#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Game::CoinRush {

/// Takes a fallen bot off the pitch a moment after it has come to lie on it, with a burst of particles. It sits on a
/// part of the ragdoll that meets the ground only when the body lies there: by a trigger, or by the part's own
/// collider.
class CoinRushCharacterDisposer : public Engine::Component {
public:
    Engine::Template Particle; ///< Optional.
    Engine::Ref<Engine::SceneObject> Target;
    float DisposeDelay = 0.5f; ///< Seconds of game time.

    /// Bursts, and returns the bot to its pool.
    void DisposeTarget();

    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override { OnContact(other); }
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void OnContact(const Engine::Collider& other);
};

} // namespace Game::CoinRush
