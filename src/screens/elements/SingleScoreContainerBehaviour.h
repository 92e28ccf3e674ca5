#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Game {

/// The seconds that are left of the overtime.
class SingleScoreContainerBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Label> CountdownTimerText;

    void OnEnable() override;
    void OnUpdate() override;
};

} // namespace Game
