#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Turns the trigger contacts of its object into events that carry the other collider.
class TriggerBehaviour : public Engine::Component {
public:
    Engine::Event<Engine::Collider&> TriggerEnter;
    Engine::Event<Engine::Collider&> TriggerExit;

    void OnTriggerEnter(Engine::Collider& other) override { FireTriggerEnter(other); }
    void OnTriggerExit(Engine::Collider& other) override { FireTriggerExit(other); }

protected:
    virtual void FireTriggerEnter(Engine::Collider& other) { TriggerEnter.Raise(other); }
    virtual void FireTriggerExit(Engine::Collider& other) { TriggerExit.Raise(other); }
};

} // namespace Game
