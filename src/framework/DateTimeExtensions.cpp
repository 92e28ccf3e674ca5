#include "framework/DateTimeExtensions.h"

#include <algorithm>

namespace Orvanta::DateTimeExtensions {

using namespace Engine;

DateTime FromUnixTimestamp(std::int32_t seconds) {
    return FromUnixTimestamp(std::int64_t{seconds} * 1000);
}

DateTime FromUnixTimestamp(std::int64_t milliseconds) {
    if (milliseconds <= 0)
        return DateTime::Min();
    constexpr std::int64_t latest = DateTime::Max().Ticks / TimeSpan::TicksPerMillisecond;
    return DateTime::UnixEpoch() + TimeSpan{std::min(milliseconds, latest) * TimeSpan::TicksPerMillisecond};
}

} // namespace Orvanta::DateTimeExtensions
