#include "framework/MaskedTriggerBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Game {

using namespace Engine;

void MaskedTriggerBehaviour::FireTriggerEnter(Collider& other) {
    if (Passes(other))
        TriggerBehaviour::FireTriggerEnter(other);
}

void MaskedTriggerBehaviour::FireTriggerExit(Collider& other) {
    if (Passes(other))
        TriggerBehaviour::FireTriggerExit(other);
}

bool MaskedTriggerBehaviour::Passes(const Collider& other) const {
    return (Mask & Layers::Bit(other.Owner().Layer())) != 0;
}

} // namespace Game
