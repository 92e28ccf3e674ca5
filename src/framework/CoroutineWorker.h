#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Orvanta {

class OrvCoroutine;

/// The component on which all routines of `CoroutineController` run.
class CoroutineWorker : public Engine::Component {
public:
    /// Created when there is none.
    static CoroutineWorker& Instance();

    /// Starts a routine on the worker, unless the run is already ending.
    static void Run(Engine::Routine routine);

    void OnCreate() override;

    std::vector<std::string> ActiveCoroutines; ///< The registered keys in order of their start, for inspection.

private:
    void OnCoroutineStarted(OrvCoroutine& coroutine);
    void OnCoroutineFinished(OrvCoroutine& coroutine, bool stopped);
};

} // namespace Orvanta
