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

/// The largest reward, target or progress of a quest that the quest panels show: older builds could store any
/// unsigned value.
constexpr unsigned MostShownQuestNumber = std::numeric_limits<int>::max();

/// A stored reward of a quest, held at the most shown.
inline std::optional<unsigned> ReadStoredQuestReward(const Engine::Json& json) {
    const std::optional<unsigned> value = ReadStoredNumber<unsigned>(json);
    return value ? std::optional(std::min(*value, MostShownQuestNumber)) : std::nullopt;
}

struct HeldQuestProgress {
    unsigned Progress;
    unsigned Target;
};

/// A stored progress and target, held at the most shown together: apart, an unfinished quest whose two numbers are
/// both beyond it would read as done.
constexpr HeldQuestProgress HoldQuestProgress(unsigned progress, unsigned target) {
    const unsigned heldTarget = std::min(target, MostShownQuestNumber);
    if (progress < target)
        return {std::min(progress, heldTarget - 1), heldTarget};
    return {std::min(progress, MostShownQuestNumber), heldTarget};
}

} // namespace Game
