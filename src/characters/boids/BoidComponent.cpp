/*
 * Ties the life of an agent to a component on the character: Create installs it, OnUpdate ticks it
 * and OnDisable disposes of it. Both ways out move the agent from `_agent` first, so the component
 * no longer holds it while it says goodbye.
 */
#include "characters/boids/BoidComponent.h"

#include "characters/CharacterBehaviour.h"
#include "characters/boids/BoidAgent.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Game {

BoidComponent::BoidComponent() = default;
BoidComponent::~BoidComponent() = default;

BoidComponent& BoidComponent::Create(MatchController& matchController, AIBrain& brain, CharacterBehaviour& character,
                                     BotBehaviourConfig& config) {
    BoidComponent& component = character.Owner().GetOrAdd<BoidComponent>();
    // The old agent steps aside before the new one joins; disposing it would take the character's body and actions.
    if (const std::unique_ptr<BoidAgent> old = std::move(component._agent))
        old->HandOver();
    component._agent = std::make_unique<BoidAgent>(matchController, brain, character, config);
    component.SetEnabled(true);
    return component;
}

// Without an agent the component switches itself off; Create switches it on again.
void BoidComponent::OnUpdate() {
    if (_agent)
        _agent->Tick(Engine::Time::DeltaTime());
    else
        SetEnabled(false);
}

void BoidComponent::OnDisable() {
    if (const std::unique_ptr<BoidAgent> agent = std::move(_agent))
        agent->DisposeBoid();
}

} // namespace Game
