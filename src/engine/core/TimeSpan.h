#pragma once

#include <compare>
#include <cstdint>

namespace Engine {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t Ticks = 0;

    /// These, and the arithmetic, saturate at 10,000 years: stored and served values may be anything.
    static TimeSpan FromTicks(double ticks);
    static TimeSpan FromSeconds(double amount) { return FromTicks(amount * TicksPerSecond); }
    static TimeSpan FromMinutes(double amount) { return FromTicks(amount * TicksPerMinute); }
    static TimeSpan FromHours(double amount) { return FromTicks(amount * TicksPerHour); }
    static TimeSpan FromDays(double amount) { return FromTicks(amount * TicksPerDay); }

    double TotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }

    /// The parts as a clock shows them, each with the span's sign.
    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan operator-() const;
    auto operator<=>(const TimeSpan&) const = default;
};

} // namespace Engine
