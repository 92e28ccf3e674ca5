#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Base of the effects that switch with their object.
class SpecialEffectBehaviour : public Engine::Component {
protected:
    void OnEnable() override = 0;
    void OnDisable() override = 0;
};

} // namespace Game
