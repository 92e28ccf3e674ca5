#pragma once

#include "engine/core/TimeSpan.h"

#include <string>

namespace Game {

/// The time left in a season: days and hours while at least a day is left, then the last day's clock after
/// `lessThanDayText`; a time that has run out reads as zero.
std::string LeagueCountdownText(Engine::TimeSpan remaining, const std::string& lessThanDayText);

} // namespace Game
