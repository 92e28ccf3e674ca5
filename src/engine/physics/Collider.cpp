/*
 * Keeps a collider's world shape and attached body up to date and decides which pairs may meet.
 * The shape is measured lazily, when it is asked for after the object's placement version has
 * changed; the subclasses supply only its scaled size.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

Collider& Collider::SetTrigger(bool trigger) {
    // While the collider is off nothing needs telling, since OnEnable raises the revision and
    // registers it again.
    if (std::exchange(_trigger, trigger) != trigger && IsLive()) {
        ++_revision;
        Global<PhysicsWorld>().Invalidate();
    }
    return *this;
}

Collider& Collider::SetMaterial(const PhysicsMaterial& material) {
    _material = material;
    return *this;
}

const Volume& Collider::WorldVolume() const {
    const SceneObject& owner = Owner();
    if (const std::uint32_t placement = owner.PlacementVersion(); placement != _measuredPlacement) {
        _measuredPlacement = placement;
        // The absolute value keeps sizes positive under a mirroring scale.
        _volume = Scaled(glm::abs(owner.WorldScale()));
        _volume.Center = owner.LocalToWorld(_center);
        _volume.Rotation = owner.Rotation();
        _bounds = _volume.Box();
    }
    return _volume;
}

const Bounds& Collider::WorldBounds() const {
    WorldVolume();
    return _bounds;
}

bool Collider::CanMeet(const Collider& other) const {
    // Colliders of one body do not meet. Searching this side's list is enough because
    // Physics::IgnoreCollision enters the pair on both sides.
    return Physics::LayersCollide(Owner().Layer(), other.Owner().Layer()) && _body != other._body &&
           std::ranges::find(_ignored, &other, &Ref<Collider>::Get) == _ignored.end();
}

int Collider::Revision() const {
    return _revision + (_body ? _body->Revision() : 0);
}

void Collider::Reattach() {
    _body = Owner().GetInParents<Rigidbody>();
}

void Collider::Ignore(Collider& other, bool ignore) {
    // Dropping any earlier entry first prevents duplicates and is all that ending an ignore takes;
    // dead references go too.
    std::erase_if(_ignored, [&](const Ref<Collider>& entry) { return !entry || entry == &other; });
    if (ignore)
        _ignored.emplace_back(&other);
}

void Collider::OnEnable() {
    ++_revision;
    Reattach();
    Global<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Global<PhysicsWorld>().Remove(*this);
}

Volume BoxCollider::Scaled(Vec3 scale) const {
    return {.HalfSize = glm::abs(_size) * scale * 0.5f, .IsBox = true};
}

Volume SphereCollider::Scaled(Vec3 scale) const {
    return {.Radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

Volume CapsuleCollider::Scaled(Vec3 scale) const {
    const float radius = _radius * std::max(scale.x, scale.z);
    // A height of 2 and a radius of 0.5 leave 0.5 from the centre to each cap's centre. A height
    // below twice the radius is clamped to 0, a sphere.
    return {.HalfSize = {0.0f, std::max(0.0f, _height * scale.y * 0.5f - radius), 0.0f}, .Radius = radius};
}

} // namespace Engine
