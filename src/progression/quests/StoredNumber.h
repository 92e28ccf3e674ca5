#pragma once

#include "engine/core/Json.h"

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

} // namespace Game
