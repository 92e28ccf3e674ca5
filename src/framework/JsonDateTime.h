#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

#include <cstdint>

namespace Game {

/// A UTC time in the form in which JSON records store it.
struct JsonDateTime {
    std::int64_t Value = 0; ///< Ticks of 100 ns since 1601-01-01.

    /// Both throw `std::out_of_range` outside the years 1601 to 9999.
    static JsonDateTime FromDateTime(Engine::DateTime time);
    Engine::DateTime ToDateTime() const;

    Engine::Json ToJson() const { return Engine::Json::Object({{"value", Value}}); }
    static JsonDateTime FromJson(const Engine::Json& json) { return {json["value"].AsLong().value_or(0)}; }
};

} // namespace Game
