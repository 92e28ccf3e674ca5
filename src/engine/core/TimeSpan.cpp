/*
 * Holds the results of the span arithmetic within plus or minus `Longest`, so that no sum or
 * negation can overflow.
 */
#include "engine/core/TimeSpan.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr std::int64_t Longest = 10'000 * 366 * TimeSpan::TicksPerDay;

std::int64_t Saturate(std::int64_t ticks) {
    return std::clamp(ticks, -Longest, Longest);
}

} // namespace

TimeSpan TimeSpan::FromTicks(double ticks) {
    // NaN is caught first because clamping would let it through and `llround` has no defined
    // result for it.
    return {std::isnan(ticks) ? 0 : std::llround(std::clamp<double>(ticks, -Longest, Longest))};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    // Both operands are clamped before adding: two limits make about 6.3e18, which still fits in
    // 64 bits.
    return {Saturate(Saturate(Ticks) + Saturate(other.Ticks))};
}

TimeSpan TimeSpan::operator-() const {
    return {-Saturate(Ticks)};
}

} // namespace Engine
