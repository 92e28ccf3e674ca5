#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <limits>

namespace Orvanta::DateTimeExtensions {

/// The last second that a 32-bit Unix time can hold: 2038-01-19 03:14:07 UTC.
inline constexpr Engine::DateTime Max{Engine::DateTime::UnixEpoch().Ticks +
                                      std::numeric_limits<std::int32_t>::max() * Engine::TimeSpan::TicksPerSecond};

/// A 32-bit timestamp counts seconds, a 64-bit one milliseconds. 0 or less gives the earliest date.
Engine::DateTime FromUnixTimestamp(std::int32_t seconds);
Engine::DateTime FromUnixTimestamp(std::int64_t milliseconds);

} // namespace Orvanta::DateTimeExtensions
