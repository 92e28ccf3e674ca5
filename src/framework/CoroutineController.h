#pragma once

#include "framework/OrvCoroutine.h"

#include <functional>
#include <string>

namespace Orvanta {

/// Runs routines that can be found and stopped by a key, and actions that are due later. They run on a worker of their
/// own, so they outlive their starter: wrap an action that captures `this` in `Engine::WhileAlive`.
class CoroutineController {
public:
    using Action = std::function<void()>;
    using Callback = OrvCoroutine::Callback;

    static inline Engine::StaticEvent<OrvCoroutine&> CoroutineStarted;
    static inline Engine::StaticEvent<OrvCoroutine&, bool> CoroutineFinished; ///< Whether it was stopped.

    /// The routine takes its first step in the next frame. A key in use is refused with an error, unless overridden.
    /// An empty key means `GenerateKey(routine)`.
    static void StartCoroutine(Engine::Routine routine, const std::string& key, bool overrideIfExists = false,
                               Callback onFinished = {});
    static void StartCoroutine(Engine::Routine routine, bool overrideIfExists = false, Callback onFinished = {});

    /// Keeps a literal key from being taken for `overrideIfExists`.
    static void StartCoroutine(Engine::Routine routine, const char* key, bool overrideIfExists = false,
                               Callback onFinished = {});

    /// A key that is not in use is logged as an error. The routine form only names the key: `StopCoroutine(Clock())`.
    static void StopCoroutine(const std::string& key);
    static void StopCoroutine(const Engine::Routine& routine);

    static bool IsCoroutineRunning(const std::string& key);
    static bool IsCoroutineRunning(const Engine::Routine& routine);

    /// The same for all routines of one method, whichever object they belong to.
    static std::string GenerateKey(const Engine::Routine& routine);

    // With a key these three start a frame later and can be stopped; without one they run untracked.

    /// After `time` seconds, which are real unless `ignoreTimeScale` is false.
    static void DoAfterGivenTime(float time, Action action, const std::string& key = {}, bool overrideIfExists = false,
                                 bool ignoreTimeScale = true);

    /// After the length of one physics step.
    static void DoAfterFixedUpdate(Action action, const std::string& key = {}, bool ignoreTimeScale = true);

    /// Once the predicate, tested each frame, holds. The action may be empty.
    static void DoAfterCondition(std::function<bool()> predicate, Action action, const std::string& key = {});
};

} // namespace Orvanta
