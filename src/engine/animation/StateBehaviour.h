#pragma once

#include "engine/core/Object.h"

namespace Engine {

/// Code that sits on a state of a graph. Every machine that runs the graph has instances of its own.
class StateBehaviour : public Object {
public:
    /// The exit from the old state comes before the entry into the new one, whose first update follows at once.
    virtual void OnStateEnter() {}
    virtual void OnStateUpdate() {}
    virtual void OnStateExit() {}

    /// The machine is done with this instance: its object was deactivated or it got another graph. No exit follows.
    virtual void OnDisable() {}
};

} // namespace Engine
