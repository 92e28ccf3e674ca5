#pragma once

#include <string_view>

namespace Game {

/// The numbers are stored, and the names are reported to analytics.
enum class CustomizationTypes { Hat, Jersey, Ball, Stadium, Environment, Pack };

constexpr std::string_view ToString(CustomizationTypes type) {
    constexpr std::string_view names[] = {"Hat", "Jersey", "Ball", "Stadium", "Environment", "Pack"};
    return names[static_cast<int>(type)];
}

} // namespace Game
