#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/BulletShape.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

class Collider;

/// Something in Bullet's world, for as long as this object exists.
class Solid {
public:
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;

    static const Solid& Of(const btCollisionObject& object) {
        return *static_cast<const Solid*>(object.getUserPointer());
    }

    /// Null for a body without a solid collider, which touches nothing.
    Collider* Source() const { return _source.Get(); }

    btRigidBody& Bullet() { return _bullet; }
    Vec3 VelocityBeforeStep() const { return _velocityBeforeStep; }

protected:
    Solid(btDiscreteDynamicsWorld& world, Collider* source, float mass);
    ~Solid();

    /// Takes on the collider's present size; false when that has not changed.
    bool FollowSize();

    void MoveTo(const btTransform& pose);

    btDiscreteDynamicsWorld& _world;
    Ref<Collider> _source;
    Volume _volume; ///< As of the last change of size.
    BulletShape _shape;
    btRigidBody _bullet;
    Vec3 _velocityBeforeStep;
};

/// A solid collider that no simulated body carries.
class FixedSolid final : public Solid {
public:
    FixedSolid(btDiscreteDynamicsWorld& world, Collider& source);

    /// Catches up with the collider's object; false when that has not moved.
    bool Follow();

private:
    std::uint32_t _placement;
};

} // namespace Engine
