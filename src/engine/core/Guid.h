#pragma once

#include "engine/core/Random.h"

#include <fmt/core.h>

#include <string>

namespace Engine {

/// A random (version 4) identifier in its 36-character form.
inline std::string NewGuid(RandomGenerator& random) {
    const std::string digits = fmt::format("{:016x}", random.Next());
    const std::string more = fmt::format("{:016x}", random.Next());
    return fmt::format("{}-{}-4{}-a{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 3),
                       more.substr(0, 3), more.substr(3, 12));
}

} // namespace Engine
