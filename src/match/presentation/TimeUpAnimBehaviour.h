#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Game {

/// The time-up banner, which plays whenever it is enabled.
class TimeUpAnimBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Label> TimesUpText; ///< Of scale zero at rest.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game
