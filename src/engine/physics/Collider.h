#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// A shape that blocks bodies or, as a trigger, notices them. It follows its object's placement, scale and layer.
///
/// The first solid collider on the object of a `Rigidbody` is that body's shape; any other solid one is immovable.
/// Messages go to the components of the collider's object and to those of its body's object.
class Collider : public Component {
public:
    bool IsTrigger() const { return _trigger; }
    Collider& SetTrigger(bool trigger);

    const PhysicsMaterial& Material() const { return _material; }
    Collider& SetMaterial(const PhysicsMaterial& material);

    /// The nearest body on this object or above it; null when there is none.
    Rigidbody* AttachedRigidbody() const { return _body.Get(); }

    /// Both are current at once after a move, also while the collider is off.
    const Volume& WorldVolume() const;
    const Bounds& WorldBounds() const;

    /// Whether the layer matrix and the ignored pairs let the two meet.
    bool CanMeet(const Collider& other) const;

    /// Changes with everything after which a lasting contact counts as a new one.
    int Revision() const;

    /// Looks for the attached body again.
    void Reattach();

    /// One half of `Physics::IgnoreCollision`.
    void Ignore(Collider& other, bool ignore);

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Reattach(); }
    void OnLayerChanged() override { ++_revision; }

protected:
    explicit Collider(Vec3 center) : _center(center) {}

    /// The shape at this world scale, not yet placed.
    virtual Volume Scaled(Vec3 scale) const = 0;

private:
    Vec3 _center;
    bool _trigger = false;
    PhysicsMaterial _material;
    Ref<Rigidbody> _body;
    std::vector<Ref<Collider>> _ignored;
    int _revision = 0;

    mutable Volume _volume;
    mutable Bounds _bounds;
    mutable std::uint32_t _measuredPlacement = 0;
};

class BoxCollider final : public Collider {
public:
    BoxCollider(Vec3 center, Vec3 size) : Collider(center), _size(size) {}

private:
    Volume Scaled(Vec3 scale) const override;

    Vec3 _size;
};

class SphereCollider final : public Collider {
public:
    SphereCollider(Vec3 center, float radius) : Collider(center), _radius(radius) {}

private:
    Volume Scaled(Vec3 scale) const override;

    float _radius;
};

/// Stands along its object's y axis; `height` includes both caps.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(Vec3 center, float radius, float height) : Collider(center), _radius(radius), _height(height) {}

private:
    Volume Scaled(Vec3 scale) const override;

    float _radius;
    float _height;
};

} // namespace Engine
