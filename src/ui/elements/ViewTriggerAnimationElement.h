#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Pops the plain button of its object in, with that object's activation animation, whenever it is enabled.
class ViewTriggerAnimationElement : public Engine::Component {
protected:
    void OnEnable() override;
};

} // namespace Game
