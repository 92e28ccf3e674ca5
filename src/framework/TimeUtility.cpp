/*
 * Computes moments relative to the current UTC time and formats spans as hours, minutes and
 * seconds.
 */
#include "framework/TimeUtility.h"

#include <fmt/core.h>

namespace Game::TimeUtility {

using namespace Engine;

namespace {

std::string TwoDigits(std::int64_t value) {
    // The sign is written apart from the padded digits: -5 gives "-05", where padding the signed
    // number to two would give "-5".
    return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
}

} // namespace

DateTime OffsetFromNow(int days, int hours, int minutes, int seconds) {
    return DateTime::UtcNow() + (TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) +
                                 TimeSpan::FromMinutes(minutes) + TimeSpan::FromSeconds(seconds));
}

std::string ToFormattedString(TimeSpan span) {
    return fmt::format("{}:{}:{}", TwoDigits(span.Ticks / TimeSpan::TicksPerHour), TwoDigits(span.Minutes()),
                       TwoDigits(span.Seconds()));
}

} // namespace Game::TimeUtility
