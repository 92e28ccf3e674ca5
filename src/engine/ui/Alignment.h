#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// One of the nine places in a rectangle.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The place as fractions of the rectangle, from its bottom left.
inline Vec2 ToFractions(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {0.5f * static_cast<float>(column), 1.0f - 0.5f * static_cast<float>(row)};
}

/// Distances inward from a rectangle's edges.
struct Insets {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    bool operator==(const Insets&) const = default;
};

} // namespace Engine
