/*
 * Holds a body's velocities and pending push, and keeps it signed in with `PhysicsWorld` only
 * while it is live and not kinematic. Setters and forces write fields and wake the body; a
 * kinematic one ignores them.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Rigidbody::SetKinematic(bool kinematic) {
    if (std::exchange(_kinematic, kinematic) == kinematic)
        return;
    ++_revision;
    Halt();
    if (!IsLive())
        return;
    if (kinematic)
        Global<PhysicsWorld>().Remove(*this);
    else
        Global<PhysicsWorld>().Add(*this);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    // Setting the velocity it already has does not wake a sleeping body.
    if (!_kinematic && std::exchange(_velocity, velocity) != velocity)
        WakeUp();
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (!_kinematic && std::exchange(_angularVelocity, velocity) != velocity)
        WakeUp();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (_kinematic)
        return;
    const bool lasting = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool byMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    // At a fixed step of 0.02 and mass 2, a `Force` of 10 adds 0.1, an `Impulse` of 10 adds 5 and
    // a `VelocityChange` of 10 adds 10.
    _pendingVelocity += force * (lasting ? Time::FixedDeltaTime : 1.0f) / (byMass ? Mass : 1.0f);
    WakeUp();
}

void Rigidbody::OnEnable() {
    ++_revision;
    for (Collider* collider : Owner().GetAllInChildren<Collider>())
        collider->Reattach();
    if (!_kinematic)
        Global<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    ++_revision;
    Halt();
    if (!_kinematic)
        Global<PhysicsWorld>().Remove(*this);
}

void Rigidbody::Halt() {
    _velocity = _angularVelocity = _pendingVelocity = Vec3();
    _sleeping = false;
}

} // namespace Engine
