/*
 * Holds a rectangle as two corners, from which everything else is worked out.
 */
#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// An axis-aligned rectangle.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Center() const { return (Min + Max) * 0.5f; }
    Vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const {
        // The far edges are excluded, so rectangles side by side never share a point.
        return point.x >= Min.x && point.y >= Min.y && point.x < Max.x && point.y < Max.y;
    }
    // Without overlap `Max` falls to or below `Min` on some axis, which `IsEmpty` reports.
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
