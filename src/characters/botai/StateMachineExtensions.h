#pragma once

#include "characters/botai/StateMachineBehaviour.h"
#include "engine/animation/StateMachine.h"

/// Each acts on the behaviours of the context's type, in the machine's order, and passes over all others.
namespace Game::StateMachineExtensions {

/// The behaviours of a machine that work on `TStateMachine`. The machine is asked for them when an enumeration begins,
/// so a sequence made before a new graph is installed lists that graph's behaviours.
template <class TStateMachine>
class StateBehaviours {
public:
    using Behaviour = IStateBehaviour<TStateMachine>;

    explicit StateBehaviours(Engine::StateMachine& stateMachine) : _stateMachine(stateMachine) {}

    std::vector<Behaviour*> Fetch() const {
        std::vector<Behaviour*> behaviours;
        for (Engine::StateBehaviour* behaviour : _stateMachine.Behaviours()) {
            if (auto* match = dynamic_cast<Behaviour*>(behaviour))
                behaviours.push_back(match);
        }
        return behaviours;
    }

private:
    Engine::StateMachine& _stateMachine;
};

/// The context only chooses the type.
template <class TStateMachine>
StateBehaviours<TStateMachine> GetStateBehaviours(const TStateMachine&, Engine::StateMachine& stateMachine) {
    return StateBehaviours<TStateMachine>(stateMachine);
}

template <class TStateMachine>
void ConfigureAllStateBehaviours(TStateMachine& context, Engine::StateMachine& stateMachine) {
    for (auto* behaviour : GetStateBehaviours(context, stateMachine).Fetch())
        behaviour->InitializeWithContext(stateMachine, context);
}

template <class TStateMachine>
void EnableAllStateBehaviours(const TStateMachine& context, Engine::StateMachine& stateMachine) {
    for (auto* behaviour : GetStateBehaviours(context, stateMachine).Fetch())
        behaviour->Enable();
}

template <class TStateMachine>
void DisableAllStateBehaviours(const TStateMachine& context, Engine::StateMachine& stateMachine) {
    for (auto* behaviour : GetStateBehaviours(context, stateMachine).Fetch())
        behaviour->Disable();
}

} // namespace Game::StateMachineExtensions
