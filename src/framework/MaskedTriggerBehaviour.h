#pragma once

#include "engine/scene/Layers.h"
#include "framework/TriggerBehaviour.h"

namespace Game {

/// Relays only the contacts with objects on certain layers.
class MaskedTriggerBehaviour : public TriggerBehaviour {
public:
    Engine::LayerMask Mask = 0;

protected:
    void FireTriggerEnter(Engine::Collider& other) override;
    void FireTriggerExit(Engine::Collider& other) override;

private:
    bool Passes(const Engine::Collider& other) const;
};

} // namespace Game
