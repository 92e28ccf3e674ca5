#pragma once

#include "engine/core/Json.h"

#include <ostream>

namespace Engine {

/// Lets a failed expectation show the values. Every test has it through the tests' precompiled header.
inline void PrintTo(const Json& json, std::ostream* stream) {
    *stream << json.ToText();
}

} // namespace Engine
