/*
 * Moves plain stats between memory and the preferences, choosing the storage call by the stat's
 * type at compile time. Loading replaces the current value only when a stored one could be read,
 * and neither way touches the dirty flag. Dates are stored as ticks and need extra checks when
 * read.
 */
#include "data/stats/ValueStat.h"

#include "engine/storage/Preferences.h"
#include "framework/OrvLog.h"

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Logger{"PlayerStats", DebugLevels::Info};

bool IsValidTicks(std::int64_t ticks) {
    return ticks >= 0 && ticks <= DateTime::Max().Ticks;
}

std::optional<DateTime> ReadDate(const std::string& key) {
    const std::optional<std::int64_t> stored = Preferences::GetLong(key);
    if (!stored)
        return std::nullopt;
    if (IsValidTicks(*stored))
        return DateTime{*stored};

    // Older saves packed the kind into the top two bits. The highest marks a local time, whose ticks are in UTC.
    Logger.Debug("Incoming value was saved as Binary");
    // Keeps the low 62 bits. A stored -2^63 + 5, for example, gives 5 ticks, and its negative sign
    // then selects the conversion to local time.
    constexpr std::int64_t ticksMask = (std::int64_t{1} << 62) - 1;
    const DateTime unpacked{*stored & ticksMask};
    if (!IsValidTicks(unpacked.Ticks))
        return std::nullopt;
    return *stored < 0 ? unpacked.ToLocal() : unpacked;
}

template <class T>
std::optional<T> Read(const std::string& key) {
    if constexpr (std::same_as<T, bool>)
        return Preferences::GetBool(key);
    else if constexpr (std::same_as<T, int>)
        return Preferences::GetInt(key);
    else if constexpr (std::same_as<T, std::int64_t>)
        return Preferences::GetLong(key);
    else if constexpr (std::same_as<T, float>)
        return Preferences::GetFloat(key);
    else if constexpr (std::same_as<T, DateTime>)
        return ReadDate(key);
    else
        return Preferences::GetString(key);
}

} // namespace

template <class T>
bool ValueStat<T>::Load(const std::string& key) {
    const std::optional<T> stored = Read<T>(key);
    if (stored)
        _current = *stored;
    return stored.has_value();
}

template <class T>
void ValueStat<T>::Save(const std::string& key) const {
    // Must come before the integral case, because `bool` is an integral type too and would be
    // stored as a long.
    if constexpr (std::same_as<T, bool>)
        Preferences::SetBool(key, _current);
    else if constexpr (std::integral<T>)
        Preferences::SetLong(key, _current);
    else if constexpr (std::same_as<T, float>)
        Preferences::SetFloat(key, _current);
    else if constexpr (std::same_as<T, DateTime>)
        Preferences::SetLong(key, _current.Ticks);
    else
        Preferences::SetString(key, _current);
}

bool ShortStringStat::Load(const std::string& key) {
    const std::optional<std::string> stored = Preferences::GetString(key);
    // A text of exactly the maximum length is still accepted; the size counts bytes, not
    // characters.
    if (!stored || stored->size() > _maxLength)
        return false;
    _current = *stored;
    return true;
}

// Loading and saving are defined in this source file, so each type used as a plain stat needs its
// instantiation here, or the program does not link.
template class ValueStat<bool>;
template class ValueStat<int>;
template class ValueStat<std::int64_t>;
template class ValueStat<float>;
template class ValueStat<DateTime>;
template class ValueStat<std::string>;

} // namespace Orvanta
