/*
 * Puts a rigid body into Bullet's world on construction and takes it out on destruction. Fixed
 * solids compare their object's placement version in each `Follow` and touch Bullet only when it
 * differs.
 */
#include "engine/physics/Solid.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Gives a body without a collider its inertia.
constexpr float StandInRadius = 0.5f;

} // namespace

Solid::Solid(btDiscreteDynamicsWorld& world, Collider* source, float mass)
    : _world(world), _source(source), _volume(source ? source->WorldVolume() : Volume::Sphere({}, StandInRadius)),
      _shape(_volume), _bullet(mass, nullptr, &_shape.Get()) {
    // `Solid::Of` gets from a Bullet object back to its solid through this pointer.
    _bullet.setUserPointer(this);
    _bullet.setCenterOfMassTransform(BulletPose(_volume));
    _world.addRigidBody(&_bullet);
}

Solid::~Solid() {
    _world.removeRigidBody(&_bullet);
}

bool Solid::FollowSize() {
    if (!_source || _source->WorldVolume().SameShape(_volume))
        return false;
    _volume = _source->WorldVolume();
    // Cached pairs hold contact data worked out for the old shape, so they are dropped before the
    // shape changes.
    _world.getPairCache()->cleanProxyFromPairs(_bullet.getBroadphaseHandle(), _world.getDispatcher());
    _shape.Reshape(_volume);
    _bullet.setCollisionShape(&_shape.Get());
    return true;
}

void Solid::MoveTo(const btTransform& pose) {
    _bullet.setCenterOfMassTransform(pose);
    // Setting the transform alone would leave the old bounding box in the broadphase.
    _world.updateSingleAabb(&_bullet);
}

// Mass 0 makes the body static in Bullet.
FixedSolid::FixedSolid(btDiscreteDynamicsWorld& world, Collider& source)
    : Solid(world, &source, 0.0f), _placement(source.Owner().PlacementVersion()) {}

bool FixedSolid::Follow() {
    const std::uint32_t placement = _source->Owner().PlacementVersion();
    if (std::exchange(_placement, placement) == placement)
        return false;
    FollowSize();
    MoveTo(BulletPose(_source->WorldVolume()));
    return true;
}

} // namespace Engine
