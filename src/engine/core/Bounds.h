/*
 * Describes a box by two opposite corners and derives its measures, containment and line crossing
 * from them. `Min` must not exceed `Max` on any axis, since clamping relies on it.
 */
#pragma once

#include "engine/core/Math.h"

#include <algorithm>

namespace Engine {

/// An axis-aligned box.
struct Bounds {
    Vec3 Min;
    Vec3 Max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min, Max); }
    // Points on a face count as inside, because clamping leaves them unchanged.
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }

    /// Whether the straight line from `from` to `to` passes through the box.
    bool Crosses(Vec3 from, Vec3 to) const {
        // Shares of the way along the line, narrowed by each axis. Going from 0 to 10 past faces
        // at 2 and 4 leaves 0.2 to 0.4; if another axis is entered only at 0.5, enter exceeds
        // leave and the line misses.
        float enter = 0.0f, leave = 1.0f;
        const Vec3 along = to - from;
        for (int axis = 0; axis < 3; ++axis) {
            // Dividing by almost 0 is avoided: such a line stays between this axis's faces or
            // outside them all the way.
            if (std::abs(along[axis]) < 1e-9f) {
                if (from[axis] < Min[axis] || from[axis] > Max[axis])
                    return false;
                continue;
            }
            const float near = (Min[axis] - from[axis]) / along[axis];
            const float far = (Max[axis] - from[axis]) / along[axis];
            enter = std::max(enter, std::min(near, far));
            leave = std::min(leave, std::max(near, far));
        }
        return enter <= leave;
    }

    void Include(Vec3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
};

} // namespace Engine
