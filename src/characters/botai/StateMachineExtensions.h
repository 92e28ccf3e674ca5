#pragma once

#include "characters/botai/StateMachineBehaviour.h"
#include "engine/animation/StateMachine.h"

/// Each acts on the behaviours of the context's type, in the machine's order, and passes over all others.
namespace Game::StateMachineExtensions {

template <class TStateMachine>
std::vector<IStateBehaviour<TStateMachine>*> GetStateBehaviours(const TStateMachine&,
                                                                Engine::StateMachine& stateMachine) {
    std::vector<IStateBehaviour<TStateMachine>*> behaviours;
    for (Engine::StateBehaviour* behaviour : stateMachine.Behaviours()) {
        if (auto* match = dynamic_cast<IStateBehaviour<TStateMachine>*>(behaviour))
            behaviours.push_back(match);
    }
    return behaviours;
}

template <class TStateMachine>
void ConfigureAllStateBehaviours(TStateMachine& context, Engine::StateMachine& stateMachine) {
    for (auto* behaviour : GetStateBehaviours(context, stateMachine))
        behaviour->InitializeWithContext(stateMachine, context);
}

template <class TStateMachine>
void EnableAllStateBehaviours(const TStateMachine& context, Engine::StateMachine& stateMachine) {
    for (auto* behaviour : GetStateBehaviours(context, stateMachine))
        behaviour->Enable();
}

template <class TStateMachine>
void DisableAllStateBehaviours(const TStateMachine& context, Engine::StateMachine& stateMachine) {
    for (auto* behaviour : GetStateBehaviours(context, stateMachine))
        behaviour->Disable();
}

} // namespace Game::StateMachineExtensions
