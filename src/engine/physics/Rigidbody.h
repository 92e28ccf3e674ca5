#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Hands its object over to the simulation. Between steps the object shows an interpolated pose; placing the object
/// teleports the body. Unless it hangs on a joint, a body never passes through a collider, however fast it is.
class Rigidbody final : public Component {
public:
    float Mass = 1.0f;
    float Drag = 0.0f; ///< Each step takes away this share of the velocity for each second; it may exceed 1.
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    bool FreezeRotation = false; ///< Contacts do not turn the body; turning its object still does.

    /// A kinematic body stands where its object is put. Becoming one drops its velocity and pending forces.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);

    /// The setters leave a kinematic body at rest.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);

    /// Takes effect in the next step, on top of whatever velocity is set until then.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// A body that has lain still for a while sleeps until something touches, pushes or moves it.
    bool IsSleeping() const { return _sleeping; }
    void WakeUp() { _sleeping = false; }

    /// Counts the times that the body was enabled, disabled or switched to and from kinematic.
    int Revision() const { return _revision; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class MovingSolid;

    void Halt();

    Vec3 _velocity;
    Vec3 _angularVelocity;
    Vec3 _pendingVelocity;
    bool _kinematic = false;
    bool _sleeping = false;
    int _revision = 0;
};

} // namespace Engine
