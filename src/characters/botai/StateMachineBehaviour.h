#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Ref.h"
#include "match/GameController.h"

namespace Engine {
class StateMachine;
}

namespace Game {

/// How a context reaches the behaviours on its decision graph.
template <class TStateMachine>
class IStateBehaviour {
public:
    virtual ~IStateBehaviour() = default;

    virtual void InitializeWithContext(Engine::StateMachine& stateMachine, TStateMachine& context) = 0;

    /// Reacts to the graph again, from the next entry on; updates resume at once.
    virtual void Enable() = 0;

    /// Stops reacting, with the exit step first when inside the state.
    virtual void Disable() = 0;
};

/// A state of a decision graph that works on a context, which is an `Engine::Object`. No hook runs without the context.
template <class TStateMachine>
class StateMachineBehaviour : public Engine::StateBehaviour, public IStateBehaviour<TStateMachine> {
public:
    void OnStateEnter() final {
        if (!_enabled || _active || !_context)
            return;
        OnStateEntered();
        _active = true;
    }

    void OnStateUpdate() final {
        if (_enabled && _context)
            OnStateUpdated();
    }

    void OnStateExit() final {
        if (std::exchange(_active, false) && _context && !GameController::Terminating())
            OnStateExited();
    }

    void OnDisable() final { Disable(); }

    void InitializeWithContext(Engine::StateMachine&, TStateMachine& context) final {
        _context = &context;
        OnInitialized();
    }

    void Enable() final { _enabled = true; }

    void Disable() final {
        OnStateExit();
        _enabled = false;
    }

protected:
    TStateMachine& Context() const { return *_context; }

    virtual void OnInitialized() {}
    virtual void OnStateEntered() {}
    virtual void OnStateExited() {}
    virtual void OnStateUpdated() {}

private:
    Engine::Ref<TStateMachine> _context;
    bool _active = false; ///< From a handled entry to its exit.
    bool _enabled = true;
};

} // namespace Game
