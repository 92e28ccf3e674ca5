#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Game {

class AIBrain;
class BoidAgent;
struct BotBehaviourConfig;
class CharacterBehaviour;
class MatchController;

/// Drives a flocking bot's agent once a frame, and ends it when switched off.
class BoidComponent final : public Engine::Component {
public:
    BoidComponent();
    ~BoidComponent() override;

    /// Makes the character a boid of `brain`.
    static BoidComponent& Create(MatchController& matchController, AIBrain& brain, CharacterBehaviour& character,
                                 BotBehaviourConfig& config);

    BoidAgent* Agent() const { return _agent.get(); }

    void OnUpdate() override;
    void OnDisable() override;

private:
    std::unique_ptr<BoidAgent> _agent;
};

} // namespace Game
