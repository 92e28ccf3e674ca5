#pragma once

#include "engine/core/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A point in the years 1 to 9999, in ticks of 100 ns from 0001-01-01. It does not know its time zone.
/// The default, the earliest, stands for "no date". Arithmetic stops at the ends of the range.
struct DateTime {
    struct Parts {
        int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
    };

    std::int64_t Ticks = 0;

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return {3'652'059 * TimeSpan::TicksPerDay - 1}; }
    static constexpr DateTime UnixEpoch() { return {719'162 * TimeSpan::TicksPerDay}; }

    static DateTime From(const Parts& parts);

    /// Reads "2030-01-02T03:04:05Z".
    static std::optional<DateTime> ParseIso(std::string_view text);

    /// The calendar, which is the system's unless the runtime was given a starting date.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }

    /// This UTC time in the device's time zone.
    DateTime ToLocal() const;

    /// The midnight that began this day.
    DateTime Date() const { return {Ticks - Ticks % TimeSpan::TicksPerDay}; }

    Parts Split() const;
    std::string ToIso() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan{Ticks} - TimeSpan{other.Ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

} // namespace Engine
