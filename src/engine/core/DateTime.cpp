/*
 * Converts between ticks and calendar fields by way of Unix seconds and the C library. `From` and
 * `Split` are the two directions, and reading and writing ISO text rest on them. Both work in
 * whole seconds, so a fraction does not survive a round trip.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Engine {
namespace {

// Each side is divided before the subtraction, so a fraction is cut towards the past even before
// 1970: half a second before the epoch gives -1, not 0.
std::time_t UnixSeconds(DateTime time) {
    return time.Ticks / TimeSpan::TicksPerSecond - DateTime::UnixEpoch().Ticks / TimeSpan::TicksPerSecond;
}

} // namespace

DateTime DateTime::From(const Parts& parts) {
    // `tm` counts months from 0 and years from 1900. `timegm` carries fields that are out of
    // range, so 31 February 2030 becomes 3 March.
    std::tm fields{parts.Second, parts.Minute, parts.Hour, parts.Day, parts.Month - 1, parts.Year - 1900};
    return UnixEpoch() + TimeSpan{timegm(&fields) * TimeSpan::TicksPerSecond};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    const std::string terminated(text);
    Parts parts;
    if (std::sscanf(terminated.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &parts.Year, &parts.Month, &parts.Day, &parts.Hour,
                    &parts.Minute, &parts.Second) != 6)
        return std::nullopt;
    // Writing it back shows up a 31st of February and anything left over.
    const DateTime time = From(parts);
    // That date comes back as 2030-03-03 and gives none, as does a text without its Z.
    return time.ToIso() == text ? std::optional(time) : std::nullopt;
}

DateTime DateTime::UtcNow() {
    // Given a starting date, the calendar follows the run's real time and not the system clock.
    if (const std::optional<DateTime> start = Time::State().CalendarStart)
        return *start + TimeSpan::FromSeconds(Time::RealTime());
    using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpoch() + TimeSpan{std::chrono::duration_cast<TickDuration>(sinceEpoch).count()};
}

DateTime DateTime::ToLocal() const {
    const std::time_t seconds = UnixSeconds(*this);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    // The offset is the one in force at this moment, daylight saving included. Shifting the ticks
    // keeps the fraction of a second.
    return *this + TimeSpan{fields.tm_gmtoff * TimeSpan::TicksPerSecond};
}

DateTime::Parts DateTime::Split() const {
    const std::time_t seconds = UnixSeconds(*this);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

std::string DateTime::ToIso() const {
    const Parts parts = Split();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", parts.Year, parts.Month, parts.Day, parts.Hour,
                       parts.Minute, parts.Second);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // A day before `Min` gives `Min`.
    return {std::clamp((TimeSpan{Ticks} + span).Ticks, Min().Ticks, Max().Ticks)};
}

} // namespace Engine
