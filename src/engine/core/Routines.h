#pragma once

#include "engine/core/Routine.h"

#include <cstdint>

namespace Engine {

/// Names a started routine. Stopping one that has ended, or `None`, is harmless.
enum class RoutineId : std::uint64_t { None };

/// Runs routines. A component usually calls its own `StartRoutine`.
namespace Routines {

/// Runs the first step at once. With a `host`, the routine ends when that is destroyed or given to `StopAll`.
/// An exception ends the routine, with those that wait for it, and is logged.
RoutineId Start(Routine routine, const Object* host = nullptr);

/// A routine may stop itself; it then runs on to its next wait.
void Stop(RoutineId id);
void StopAll(const Object& host);
bool IsRunning(RoutineId id);
int Count();

/// For the runtime: the places in a frame at which waits end.
enum class Moment { Update, FixedUpdate, EndOfFrame };
void Resume(Moment moment);
void Clear();

} // namespace Routines
} // namespace Engine
