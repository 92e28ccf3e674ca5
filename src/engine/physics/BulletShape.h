/*
 * Converts the engine's vectors, poses and volumes to Bullet's types and back. The shape wrapper
 * stores its Bullet shape inside itself, so a reference from Get is good only until the next
 * Reshape and while the wrapper lives.
 */
#pragma once

#include "engine/physics/Volume.h"

#include <btBulletCollisionCommon.h>

#include <variant>

namespace Engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btQuaternion ToBullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
// Quat is built with w first, Bullet's quaternion with w last.
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}
inline btTransform BulletPose(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline btTransform BulletPose(const Volume& volume) {
    return BulletPose(volume.Center, volume.Rotation);
}

/// Bullet's form of a volume's shape, cheap enough to make for a single query.
class BulletShape {
public:
    explicit BulletShape(const Volume& volume) { Reshape(volume); }

    void Reshape(const Volume& volume) {
        // Bullet wants the full distance between a capsule's cap centres: a HalfSize.y of 0.5
        // gives 1.0. At 0 the caps coincide and a sphere does.
        if (volume.IsBox)
            _shape = &_storage.emplace<btBoxShape>(ToBullet(volume.HalfSize));
        else if (volume.HalfSize.y > 0.0f)
            _shape = &_storage.emplace<btCapsuleShape>(volume.Radius, 2.0f * volume.HalfSize.y);
        else
            _shape = &_storage.emplace<btSphereShape>(volume.Radius);
    }

    // A copied _shape would still point into the other object's storage.
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    btConvexShape& Get() { return *_shape; }

private:
    std::variant<std::monostate, btBoxShape, btCapsuleShape, btSphereShape> _storage;
    btConvexShape* _shape = nullptr;
};

} // namespace Engine
