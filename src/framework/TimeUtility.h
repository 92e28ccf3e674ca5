#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace Game::TimeUtility {

/// In UTC.
Engine::DateTime OffsetFromNow(int days, int hours, int minutes, int seconds);

/// "27:05:03": the hours do not wrap at a day.
std::string ToFormattedString(Engine::TimeSpan span);

} // namespace Game::TimeUtility
