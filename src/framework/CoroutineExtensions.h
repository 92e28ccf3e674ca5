#pragma once

#include "framework/CoroutineController.h"

namespace Orvanta {

/// Short forms for a routine that `CoroutineController` runs.
namespace EnumeratorExtensions {

inline void StartCoroutine(Engine::Routine routine, bool overrideIfExists = false,
                           CoroutineController::Callback onFinished = {}) {
    CoroutineController::StartCoroutine(std::move(routine), overrideIfExists, std::move(onFinished));
}

inline void StartCoroutine(Engine::Routine routine, const std::string& key, bool overrideIfExists = false,
                           CoroutineController::Callback onFinished = {}) {
    CoroutineController::StartCoroutine(std::move(routine), key, overrideIfExists, std::move(onFinished));
}

/// Keeps a literal key from being taken for `overrideIfExists`.
inline void StartCoroutine(Engine::Routine routine, const char* key, bool overrideIfExists = false,
                           CoroutineController::Callback onFinished = {}) {
    CoroutineController::StartCoroutine(std::move(routine), key, overrideIfExists, std::move(onFinished));
}

/// By the routine's derived key.
inline void StopCoroutine(const Engine::Routine& routine) {
    CoroutineController::StopCoroutine(routine);
}

/// By `key`; the routine only names the call.
inline void StopCoroutine(const Engine::Routine& /*routine*/, const std::string& key) {
    CoroutineController::StopCoroutine(key);
}

} // namespace EnumeratorExtensions

/// Short forms for an action that is due later.
namespace ActionExtensions {

/// Always after `time` seconds of real time.
inline void DoAfterGivenTime(CoroutineController::Action action, float time, const std::string& key = {}) {
    CoroutineController::DoAfterGivenTime(time, std::move(action), key, false, true);
}

} // namespace ActionExtensions

} // namespace Orvanta
