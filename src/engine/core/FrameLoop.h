#pragma once

#include <functional>

namespace Engine {

/// The places in a frame where the engine's modules do their work, in the order in which they come.
enum class Phase {
    BeforePhysics, ///< Once a frame, after pending starts.
    PhysicsStep,   ///< After the fixed updates of each physics step.
    AfterPhysics,  ///< Once a frame, after its steps, however many there were.
    Input,         ///< Also where replies from outside are delivered. The updates and routines follow.
    Tweens,
    Animation, ///< The late updates follow.
    Layout,
    Cameras,
    Effects,
    Draw, ///< End-of-frame waits and destruction follow.
};

namespace FrameLoop {

/// Has `work` run in that phase of every frame from now on. A module does this when its `Global` is built.
void Add(Phase phase, std::function<void()> work);

/// For the runtime.
void Run(Phase phase);

} // namespace FrameLoop
} // namespace Engine
