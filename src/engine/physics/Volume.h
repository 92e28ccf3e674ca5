#pragma once

#include "engine/core/Bounds.h"

namespace Engine {

/// The space that a collider fills in the world: a box, or all within `Radius` of a stretch of its y axis, which is a
/// capsule or, with a stretch of no length, a sphere.
struct Volume {
    Vec3 Center;
    Quat Rotation;
    Vec3 HalfSize; ///< Of the box, or of the stretch.
    float Radius = 0.0f;
    bool IsBox = false;

    static Volume Sphere(Vec3 center, float radius) { return {.Center = center, .Radius = radius}; }

    Bounds Box() const;
    bool SameShape(const Volume& other) const;
    bool Overlaps(const Volume& other) const;
};

bool Intersect(const Bounds& a, const Bounds& b);

} // namespace Engine
