/*
 * Sets up Bullet's world so that contacts obey the colliders. The dispatcher asks both colliders
 * whether they may meet before a pair is tested or answered, and two Bullet callbacks blend their
 * friction and bounciness. All of this relies on Solid::Of being able to resolve the objects in
 * the world.
 */
#include "engine/physics/BulletWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Solid.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float WorldReach = 500.0f;
constexpr unsigned MaxSolids = 4096;
constexpr int PooledContacts = 256;

/// Slower hits do not bounce, so that a ball comes to rest.
constexpr float MinBounceSpeed = 2.0f;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledContacts;
    return info;
}

bool CanMeet(const btCollisionObject* a, const btCollisionObject* b) {
    const Collider* first = Solid::Of(*a).Source();
    const Collider* second = Solid::Of(*b).Source();
    // A solid without a collider meets nothing. Combined reads both sources unchecked and counts
    // on pairs having passed this test.
    return first && second && first->CanMeet(*second);
}

template <float PhysicsMaterial::*Value, Combine PhysicsMaterial::*Rule>
btScalar Combined(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicsMaterial& first = Solid::Of(*a).Source()->Material();
    const PhysicsMaterial& second = Solid::Of(*b).Source()->Material();
    // The enum's order is the order of precedence. With values 0.6 and 0.2, Average against
    // Multiply picks Multiply and gives 0.12; two Averages give 0.4.
    switch (std::max(first.*Rule, second.*Rule)) {
    case Combine::Minimum: return std::min(first.*Value, second.*Value);
    case Combine::Multiply: return first.*Value * second.*Value;
    case Combine::Maximum: return std::max(first.*Value, second.*Value);
    case Combine::Average: break;
    }
    return (first.*Value + second.*Value) * 0.5f;
}

} // namespace

BulletWorld::BulletWorld()
    : _configuration(PoolSizes()), _dispatcher(&_configuration),
      _broadPhase(btVector3(-1, -1, -1) * WorldReach, btVector3(1, 1, 1) * WorldReach, MaxSolids, nullptr, true),
      _world(&_dispatcher, &_broadPhase, &_solver, &_configuration) {
    // Bullet keeps these callbacks in globals, so they hold for every Bullet world in the process.
    gCalculateCombinedFrictionCallback = Combined<&PhysicsMaterial::Friction, &PhysicsMaterial::FrictionCombine>;
    gCalculateCombinedRestitutionCallback = Combined<&PhysicsMaterial::Bounciness, &PhysicsMaterial::BounceCombine>;
    _world.setGravity({0, 0, 0}); // Each body adds its own, ahead of its drag.
    // Bullet then refreshes the bounding boxes of active objects only; whoever moves an inactive
    // one has to update its box.
    _world.setForceUpdateAllAabbs(false);
    _world.getSolverInfo().m_restitutionVelocityThreshold = MinBounceSpeed;
}

bool BulletWorld::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsCollision(a, b) && CanMeet(a, b);
}

bool BulletWorld::Dispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsResponse(a, b) && CanMeet(a, b);
}

} // namespace Engine
