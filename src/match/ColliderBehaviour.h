/*
 * Passes an object's collision callbacks on to subscribers, after one shared filter on the layer
 * of the other object.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"

namespace Game {

/// Turns its object's contacts with some layers into events.
class ColliderBehaviour : public Engine::Component {
public:
    using CollisionEvent = Engine::Event<const Engine::Collision&>;

    CollisionEvent ColliderEnter;
    CollisionEvent ColliderStay; ///< In every physics step of the contact.
    CollisionEvent ColliderExit;

    // One bit for each accepted layer; at zero nothing is relayed.
    Engine::LayerMask Mask = 0;

    void OnCollisionEnter(const Engine::Collision& collision) override { Relay(ColliderEnter, collision); }
    void OnCollisionStay(const Engine::Collision& collision) override { Relay(ColliderStay, collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { Relay(ColliderExit, collision); }

private:
    void Relay(CollisionEvent& event, const Engine::Collision& collision) const {
        // The layer tested is that of the object touched, not of this one, and a contact outside
        // the mask is dropped silently.
        if (Mask & Engine::Layers::Bit(collision.Other.Owner().Layer()))
            event.Raise(collision);
    }
};

} // namespace Game
