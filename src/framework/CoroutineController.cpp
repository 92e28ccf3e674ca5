/*
 * Runs coroutines under string keys, at most one for each key, and announces their start and end.
 * StartCoroutine refuses or replaces a routine whose key is taken, and Register creates it and
 * connects its events. Routines leave the registry through Unregister, whether they finish, fail
 * or are stopped. The delayed actions wrap a wait and a callback into a routine, which goes
 * through the same registry only if it has a key.
 */
#include "framework/CoroutineController.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "framework/CoroutineWorker.h"
#include "framework/OrvLog.h"

#include <unordered_map>

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Logger{"CoroutineController", DebugLevels::Warning};

struct Registry {
    std::unordered_map<std::string, std::shared_ptr<OrvCoroutine>> Coroutines;
};

auto& Coroutines() {
    return Global<Registry>().Coroutines;
}

/// False when the key has meanwhile been stopped or taken over by another routine.
bool Unregister(OrvCoroutine& coroutine, bool stopped) {
    // The object is compared as well as the key, so a late event from an old routine cannot remove
    // its successor.
    const auto entry = Coroutines().find(coroutine.Key());
    if (entry == Coroutines().end() || entry->second.get() != &coroutine)
        return false;
    // Erasing may drop the last other reference, while the handlers still receive the routine. The
    // entry goes first, so a handler can start a new routine under the same key.
    const std::shared_ptr<OrvCoroutine> keptForHandlers = entry->second;
    Coroutines().erase(entry);
    CoroutineController::CoroutineFinished.Raise(coroutine, stopped);
    return true;
}

/// A stopped routine has already left the registry.
void OnFinished(OrvCoroutine& coroutine, bool stopped) {
    // Stopped routines are skipped here because StopCoroutine unregisters them itself.
    if (!stopped && !Unregister(coroutine, false))
        Logger.Error("Coroutine does NOT exist! Key: " + coroutine.Key());
}

// A failure is announced as stopped, and it is no error if the entry has already gone.
void OnFailed(OrvCoroutine& coroutine) {
    Unregister(coroutine, true);
}

void Register(const std::string& key, Routine routine, OrvCoroutine::Callback callback) {
    Logger.Debug("Coroutine will be started. Key: " + key);
    const auto coroutine = std::make_shared<OrvCoroutine>(key, std::move(routine), std::move(callback));
    coroutine->Finished.Subscribe(&OnFinished);
    coroutine->Failed.Subscribe(&OnFailed);
    coroutine->Start();
    Coroutines().emplace(key, coroutine);
    CoroutineController::CoroutineStarted.Raise(*coroutine);
}

// The parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once it is suspended. An empty action only waits.
Routine WaitThenDo(Wait wait, CoroutineController::Action action) {
    co_await wait;
    if (action)
        action();
}

// Without a key the routine bypasses the registry: any number can run at once, but none can be
// stopped or queried by key, and no start or finish event is raised here.
void RunLater(const Wait& wait, CoroutineController::Action action, const std::string& key, bool overrideIfExists) {
    if (key.empty())
        CoroutineWorker::Run(WaitThenDo(wait, std::move(action)));
    else
        CoroutineController::StartCoroutine(WaitThenDo(wait, std::move(action)), key, overrideIfExists);
}

} // namespace

void CoroutineController::StartCoroutine(Routine routine, const std::string& key, bool overrideIfExists,
                                         Callback onFinished) {
    // The key must be made before the routine is moved away below.
    const std::string actualKey = key.empty() ? GenerateKey(routine) : key;
    if (Coroutines().contains(actualKey)) {
        if (!overrideIfExists) {
            Logger.Error(
                "Coroutine ALREADY exists! Key: " + actualKey +
                "\nHint: You can override it or if you want multiple instances then give this coroutine a key!");
            return;
        }
        Logger.Info("Coroutine already exists! It will be OVERRIDEN! Key: " + actualKey);
        // The old routine has to leave first, because `emplace` in Register does not replace an
        // existing entry. Its finish is thus announced before the new one's start.
        StopCoroutine(actualKey);
    }
    Register(actualKey, std::move(routine), std::move(onFinished));
}

void CoroutineController::StartCoroutine(Routine routine, bool overrideIfExists, Callback onFinished) {
    StartCoroutine(std::move(routine), std::string(), overrideIfExists, std::move(onFinished));
}

// Without this overload a string literal would convert to bool more readily than to std::string
// and could select the overload without a key. `key` must not be null.
void CoroutineController::StartCoroutine(Routine routine, const char* key, bool overrideIfExists, Callback onFinished) {
    StartCoroutine(std::move(routine), std::string(key), overrideIfExists, std::move(onFinished));
}

void CoroutineController::StopCoroutine(const std::string& key) {
    const auto entry = Coroutines().find(key);
    if (entry == Coroutines().end()) {
        Logger.Error("Coroutine does NOT exist! Key: " + key);
        return;
    }
    // Keeps the routine alive up to the log line below, after the registry has let go of it.
    const std::shared_ptr<OrvCoroutine> coroutine = entry->second;
    coroutine->Stop();
    Unregister(*coroutine, true);
    Logger.Debug("Coroutine is STOPPED! Key: " + coroutine->Key());
}

// Finds the routine by name, not by identity, so another routine object with the same name stops
// the running one.
void CoroutineController::StopCoroutine(const Routine& routine) {
    if (routine)
        StopCoroutine(GenerateKey(routine));
}

bool CoroutineController::IsCoroutineRunning(const std::string& key) {
    const auto entry = Coroutines().find(key);
    return entry != Coroutines().end() && entry->second->Running();
}

bool CoroutineController::IsCoroutineRunning(const Routine& routine) {
    return IsCoroutineRunning(GenerateKey(routine));
}

// Routines of the same name share this key, so running several at once needs explicit keys.
std::string CoroutineController::GenerateKey(const Routine& routine) {
    return std::string(routine.Name());
}

void CoroutineController::DoAfterGivenTime(float time, Action action, const std::string& key, bool overrideIfExists,
                                           bool ignoreTimeScale) {
    RunLater(ignoreTimeScale ? RealSeconds(time) : Seconds(time), std::move(action), key, overrideIfExists);
}

// Waits for the length of one fixed step rather than for the step itself. While a routine with the
// same key is registered, the new action is refused and not queued.
void CoroutineController::DoAfterFixedUpdate(Action action, const std::string& key, bool ignoreTimeScale) {
    DoAfterGivenTime(Time::FixedDeltaTime, std::move(action), key, false, ignoreTimeScale);
}

// Nothing limits the wait: the action runs only once the predicate holds, and without a key the
// wait cannot be stopped through this class.
void CoroutineController::DoAfterCondition(std::function<bool()> predicate, Action action, const std::string& key) {
    RunLater(Until(predicate), std::move(action), key, false);
}

} // namespace Orvanta
