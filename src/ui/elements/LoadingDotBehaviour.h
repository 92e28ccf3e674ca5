#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Game {

/// Counts no dot, one, two and three, over and over, while it is enabled.
class LoadingDotBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Label> DotText;

protected:
    void OnEnable() override { StartRoutine(CountDots()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Engine::Routine CountDots();
};

} // namespace Game
