/*
 * Answers casts and overlap queries by going through the live colliders, and holds gravity and the
 * layer matrix. A ray is a sphere of radius zero. Cast sorts out candidates by their boxes, drops
 * those it starts in and hands the rest one by one to Sweep, which has Bullet test a single shape.
 * Shapes come from WorldVolume, not from Bullet's world, so moves made since the last step count.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Global.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <array>

namespace Engine::Physics {
namespace {

/// Longer casts are cut to this, which keeps them precise.
constexpr float MaxCastDistance = 1000.0f;

struct Settings {
    Vec3 Gravity{0.0f, -9.81f, 0.0f};
    // Entry a holds a bit for each layer that a ignores. The table is kept symmetric, so
    // LayersCollide needs to look at one side only.
    std::array<LayerMask, Layers::Count> Ignored{};
};

bool IsOn(const Collider& collider, LayerMask layers) {
    return (layers & Layers::Bit(collider.Owner().Layer())) != 0;
}

std::optional<RaycastHit> Sweep(const Volume& sphere, Vec3 travel, Collider& collider) {
    const Volume& volume = collider.WorldVolume();
    BulletShape shape(volume);
    // Bullet's tests require an object, but shape and pose are passed separately, so this one
    // stays blank and the hit is credited to the collider argument.
    btCollisionObject object;
    const btTransform from = BulletPose(sphere);
    const btTransform to = BulletPose(sphere.Center + travel, sphere.Rotation);
    const auto hit = [&](const auto& result) -> std::optional<RaycastHit> {
        if (!result.hasHit())
            return std::nullopt;
        // The fraction is a share of the travel: 0.25 of a travel of 10 is a distance of 2.5.
        return RaycastHit{&collider, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                          result.m_closestHitFraction * glm::length(travel)};
    };

    // An exact comparison will do, since the ray queries pass a literal zero.
    if (sphere.Radius == 0.0f) {
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, &object, &shape.Get(), BulletPose(volume), result);
        return hit(result);
    }
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    BulletShape cast(sphere);
    btCollisionWorld::objectQuerySingle(&cast.Get(), from, to, &object, &shape.Get(), BulletPose(volume), result, 0.0f);
    return hit(result);
}

std::vector<RaycastHit> Cast(const Volume& sphere, Vec3 direction, float distance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    // A negative distance becomes 0, which leaves no travel and so no hits.
    const Vec3 travel = Math::Normalized(direction) * Math::Clamp(distance, 0.0f, MaxCastDistance);
    if (travel == Vec3())
        return hits;

    const Bounds start = sphere.Box();
    // This box covers the whole way in either direction. A start from 1 to 2 on an axis with a
    // travel of -3 gives -2 to 2.
    const Bounds swept{glm::min(start.Min, start.Min + travel), glm::max(start.Max, start.Max + travel)};
    for (Collider* collider : Global<PhysicsWorld>().Colliders()) {
        if (!IsOn(*collider, layers) || !Intersect(swept, collider->WorldBounds()))
            continue;
        // The cheap box test goes first; only an actual overlap of the shapes excludes the
        // collider.
        if (Intersect(start, collider->WorldBounds()) && sphere.Overlaps(collider->WorldVolume()))
            continue;
        if (const std::optional<RaycastHit> hit = Sweep(sphere, travel, *collider))
            hits.push_back(*hit);
    }
    // Being stable, the sort leaves hits at equal distance in the order of the collider list, so
    // results repeat.
    std::ranges::stable_sort(hits, {}, &RaycastHit::Distance);
    return hits;
}

} // namespace

Vec3 Gravity() {
    return Global<Settings>().Gravity;
}

void SetGravity(Vec3 gravity) {
    Global<Settings>().Gravity = gravity;
}

// Both arguments must be valid layer numbers, as the lookup is not range-checked.
bool LayersCollide(int a, int b) {
    return (Global<Settings>().Ignored[a] & Layers::Bit(b)) == 0;
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    // Ignoring 2 and 5 sets bit 5 in entry 2 and bit 2 in entry 5. Where both layers are the same,
    // the second pass changes nothing. An invalid index makes at throw.
    for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& ignored = Global<Settings>().Ignored.at(own);
        ignored = ignore ? ignored | Layers::Bit(other) : ignored & ~Layers::Bit(other);
    }
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Each collider searches only its own list in CanMeet, so the pair has to be entered and
    // removed on both sides.
    a.Ignore(b, ignore);
    b.Ignore(a, ignore);
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    return SphereCast(origin, 0.0f, direction, distance, layers);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers) {
    // All hits are gathered and sorted even though only the nearest is returned.
    const std::vector<RaycastHit> hits = Cast(Volume::Sphere(origin, radius), direction, distance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    return Cast(Volume::Sphere(origin, 0.0f), direction, distance, layers);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    const Volume sphere = Volume::Sphere(center, radius);
    const Bounds box = sphere.Box();
    std::vector<Collider*> found;
    for (Collider* collider : Global<PhysicsWorld>().Colliders()) {
        // The tests run from cheapest to dearest: layer bit, boxes, then the exact shapes.
        if (IsOn(*collider, layers) && Intersect(box, collider->WorldBounds()) &&
            sphere.Overlaps(collider->WorldVolume()))
            found.push_back(collider);
    }
    return found;
}

} // namespace Engine::Physics
