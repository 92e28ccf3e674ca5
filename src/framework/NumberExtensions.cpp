#include "framework/NumberExtensions.h"

#include "engine/core/Math.h"
#include "engine/text/Culture.h"

#include <string_view>

namespace Game::NumberExtensions {

using namespace Engine;

std::string GetFormattedValue(std::optional<float> value) {
    constexpr std::string_view suffixes = "kmbt";
    constexpr float step = 1000.0f;
    constexpr float largestWithDecimal = 99.0f;

    if (!value || !std::isfinite(*value))
        return "0";
    if (*value < step)
        return std::to_string(Math::CeilToInt(*value));

    std::size_t suffix = 0;
    float bound = step * step;
    while (bound <= *value && suffix + 1 < suffixes.size()) {
        bound *= step;
        ++suffix;
    }
    const float scaled = *value / (bound / step);
    const float precision = scaled > largestWithDecimal ? 1.0f : 10.0f;
    return Culture::Current().General(std::floor(scaled * precision) / precision) + suffixes[suffix];
}

float BoundedCoins(float coins) {
    return std::isnan(coins) ? 0.0f : Math::Clamp(coins, -MaxCoinAmount, MaxCoinAmount);
}

} // namespace Game::NumberExtensions
