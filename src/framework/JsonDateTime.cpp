#include "framework/JsonDateTime.h"

#include <stdexcept>

namespace Game {

using namespace Engine;

namespace {

constexpr std::int64_t TicksAt1601 = 584'388 * TimeSpan::TicksPerDay;

} // namespace

JsonDateTime JsonDateTime::FromDateTime(DateTime time) {
    if (time.Ticks < TicksAt1601)
        throw std::out_of_range("A time before 1601 cannot be stored.");
    return {time.Ticks - TicksAt1601};
}

DateTime JsonDateTime::ToDateTime() const {
    if (Value < 0 || Value > DateTime::Max().Ticks - TicksAt1601)
        throw std::out_of_range("The stored time is outside the calendar.");
    return {Value + TicksAt1601};
}

} // namespace Game
