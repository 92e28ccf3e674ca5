#pragma once

#include "engine/core/Json.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace Game {

/// A stored whole number from 0 to `largest`, where an absent member reads as 0; none for anything else.
template <class Integer>
std::optional<Integer> ReadStoredNumber(const Engine::Json& json,
                                        Integer largest = std::numeric_limits<Integer>::max()) {
    const std::optional<std::int64_t> value = json.IsNull() ? 0 : json.AsLong();
    if (!value || *value < 0 || *value > static_cast<std::int64_t>(largest))
        return std::nullopt;
    return static_cast<Integer>(*value);
}

/// A stored reward, target or progress of a quest, held at the largest number that the quest panels show: older
/// builds could store any unsigned value.
inline std::optional<unsigned> ReadStoredQuestNumber(const Engine::Json& json) {
    constexpr unsigned mostShown = std::numeric_limits<int>::max();
    const std::optional<unsigned> value = ReadStoredNumber<unsigned>(json);
    return value ? std::optional(std::min(*value, mostShown)) : std::nullopt;
}

} // namespace Game
