#include "engine/physics/Volume.h"

#include "engine/physics/BulletShape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Engine {

Bounds Volume::Box() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    const Vec3 reach =
        glm::abs(axes[0]) * HalfSize.x + glm::abs(axes[1]) * HalfSize.y + glm::abs(axes[2]) * HalfSize.z + Radius;
    return {Center - reach, Center + reach};
}

bool Volume::SameShape(const Volume& other) const {
    // Reparenting leaves rounding errors in a scale, which are not worth a new shape.
    constexpr float Tolerance = 1e-5f;
    return IsBox == other.IsBox && std::abs(Radius - other.Radius) < Tolerance &&
           glm::distance(HalfSize, other.HalfSize) < Tolerance;
}

bool Volume::Overlaps(const Volume& other) const {
    BulletShape own(*this);
    BulletShape others(other);

    // Measures between the shapes without their margins, which spares the costly search for a penetration depth.
    btGjkEpaSolver2::sResults results;
    if (!btGjkEpaSolver2::Distance(&own.Get(), BulletPose(*this), &others.Get(), BulletPose(other), {1, 0, 0}, results))
        return results.status == btGjkEpaSolver2::sResults::Penetrating;
    return results.distance <= own.Get().getMargin() + others.Get().getMargin();
}

bool Intersect(const Bounds& a, const Bounds& b) {
    return a.Min.x <= b.Max.x && b.Min.x <= a.Max.x && a.Min.z <= b.Max.z && b.Min.z <= a.Max.z && a.Min.y <= b.Max.y &&
           b.Min.y <= a.Max.y;
}

} // namespace Engine
