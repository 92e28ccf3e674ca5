#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Label;
class ParticleSystem;
} // namespace Engine

namespace Game {

/// The goal banner with its confetti, which plays whenever it is enabled.
class GoalAnimBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Label> GoalText; ///< Of scale zero at rest.
    std::vector<Engine::Ref<Engine::ParticleSystem>> Confetties;

    /// Puts the banner to rest and hides it.
    void KickOffReset();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game
