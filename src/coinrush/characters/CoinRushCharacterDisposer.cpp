/*
 * Waits for a contact with the field layer, lets DisposeDelay pass, then spawns the optional
 * particles and recycles Target. Triggers and collisions both lead to OnContact, and other layers
 * are ignored.
 */
#include "coinrush/characters/CoinRushCharacterDisposer.h"

#include "characters/PhysicsNames.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "framework/OrvObjectPoolManager.h"

namespace Game::CoinRush {
using namespace Engine;
using Orvanta::OrvObjectPoolManager;

void CoinRushCharacterDisposer::OnCreate() {
    if (Particle)
        OrvObjectPoolManager::CreatePool(Particle, 0);
}

void CoinRushCharacterDisposer::OnCollisionEnter(const Collision& collision) {
    OnContact(collision.Other);
}

void CoinRushCharacterDisposer::OnContact(const Collider& other) {
    if (other.Owner().Layer() != Layers::Named(LayerNames::Field))
        return;
    // The lambda captures nothing: its parameters are copied into the coroutine and outlive this
    // call, while captures would die with the temporary lambda. The Ref is tested after the wait
    // because the component may be gone by then.
    StartRoutine([](Ref<CoinRushCharacterDisposer> self, float delay) -> Routine {
        co_await Seconds(delay);
        if (self)
            self->DisposeTarget();
    }(this, DisposeDelay));
}

void CoinRushCharacterDisposer::DisposeTarget() {
    if (Particle) {
        SceneObject& burst = OrvObjectPoolManager::Spawn(Particle);
        burst.SetPosition(Owner().Position());
        burst.SetActive(true);
    }
    // A bot that is already back in its pool is not recycled a second time.
    if (Target && OrvObjectPoolManager::IsSpawned(*Target))
        OrvObjectPoolManager::Recycle(*Target);
}

} // namespace Game::CoinRush
