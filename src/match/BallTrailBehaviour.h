#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TrailRenderer;
} // namespace Engine

namespace Game {

/// The streak behind a ball. It leaves the ball's object so that it does not roll with it.
class BallTrailBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Component> GpuTrail; ///< Optional.
    Engine::Ref<Engine::TrailRenderer> DefaultTrail;

    void Initialize();

    /// Switches whichever of the two is in use.
    void Toggle(bool on);
    void UseGpuTrail(bool enable);

private:
    bool _useGpuTrail = false;
};

} // namespace Game
