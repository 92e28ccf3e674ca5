#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvanta {

/// One routine that `CoroutineController` runs under a key.
class OrvCoroutine : public std::enable_shared_from_this<OrvCoroutine> {
public:
    using Callback = std::function<void(bool stopped)>;

    Engine::Event<OrvCoroutine&, bool> Finished; ///< Right after the callback; whether it was stopped.
    Engine::Event<OrvCoroutine&> Failed;         ///< The engine dropped it unfinished, as after an exception.

    OrvCoroutine(std::string key, Engine::Routine routine, Callback callback);

    const std::string& Key() const { return _key; }
    bool Running() const { return _running; }

    /// The routine takes its first step in the next frame.
    void Start();

    /// The routine is never advanced again; the callback follows when its current wait is over.
    void Stop();

private:
    class FailureWatch;

    static Engine::Routine Run(std::shared_ptr<OrvCoroutine> self);
    Engine::Wait NextWait() const;

    std::string _key;
    Engine::Routine _routine;
    Callback _callback;
    bool _running = false;
    bool _stopped = false;
};

} // namespace Orvanta
