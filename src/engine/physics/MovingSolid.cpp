/*
 * Carries a body's state into Bullet before each step and back out after it. The previous and
 * current poses bracket the last step, and Show places the object between them. The shown pose is
 * what the object last reported, so a difference from it means that the game has moved the object.
 */
#include "engine/physics/MovingSolid.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

/// Smaller changes of a placement are rounding errors, not the game's doing.
constexpr float PlacementTolerance = 1e-4f;

/// The sphere swept along a fast body's way is a little smaller than the body, so that the ground it rolls on does not
/// stop it and whatever does stop it is then in contact.
constexpr float SweptShare = 0.8f;

constexpr float SleepSpeed = 0.1f;
constexpr float SleepSpin = 0.2f;

// A drag of 0.5 with a step of 0.02 s keeps 0.99 of the speed. The clamp stops a very large drag
// from reversing the motion.
float Kept(float drag) {
    return std::max(0.0f, 1.0f - drag * Time::FixedDeltaTime);
}

} // namespace

MovingSolid::MovingSolid(btDiscreteDynamicsWorld& world, Rigidbody& body, Collider* source)
    : Solid(world, source, body.Mass), _body(&body), _revision(body.Revision()) {
    _previous = _current = _shown = {body.Owner().Position(), body.Owner().Rotation()};
    _bullet.setSleepingThresholds(SleepSpeed, SleepSpin);
    MeasureCenter();
}

Rigidbody* MovingSolid::Body() const {
    return _body && _body->Revision() == _revision ? _body.Get() : nullptr;
}

void MovingSolid::MeasureCenter() {
    const SceneObject& object = _body->Owner();
    if (_source)
        _centerOffset = glm::conjugate(object.Rotation()) * (_volume.Center - object.Position());
}

void MovingSolid::AdoptPlacement() {
    const SceneObject& object = _body->Owner();
    const Pose actual{object.Position(), object.Rotation()};
    if (glm::distance(actual.Position, _shown.Position) > PlacementTolerance) {
        // Both poses take the new position, so a jump shows at once and is not smoothed over the
        // step.
        _previous.Position = _current.Position = actual.Position;
        _placed = true;
    }
    if (glm::length(actual.Rotation - _shown.Rotation) > PlacementTolerance) {
        _current.Rotation = actual.Rotation;
        // Steering in a fixed update is part of the step's motion, and is smoothed like it.
        if (!Time::State().InFixedStep)
            _previous.Rotation = actual.Rotation;
        _placed = true;
    }
    _shown = actual;
}

void MovingSolid::Show(float fraction) {
    SceneObject& object = _body->Owner();
    const bool between = fraction < 1.0f;
    object.SetPosition(between ? Math::Lerp(_previous.Position, _current.Position, fraction) : _current.Position);
    object.SetRotation(between ? Math::Lerp(_previous.Rotation, _current.Rotation, fraction) : _current.Rotation);
    // Read back, not copied, so that AdoptPlacement compares with what the object itself reports.
    _shown = {object.Position(), object.Rotation()};
}

void MovingSolid::ApplyMass() {
    btVector3 inertia(0, 0, 0);
    // An inertia left at zero makes Bullet treat the body as unable to turn.
    if (!_body->FreezeRotation)
        _shape.Get().calculateLocalInertia(_body->Mass, inertia);
    _bullet.setMassProps(_body->Mass, inertia);
    // setMassProps changes only the local inertia; this brings the world-space tensor into line.
    _bullet.updateInertiaTensor();
}

void MovingSolid::BeginStep() {
    Rigidbody& body = *_body;
    // This must precede AdoptPlacement, which may overwrite the previous pose to suppress
    // smoothing.
    _previous = _current;
    AdoptPlacement();
    if (FollowSize()) {
        MeasureCenter();
        _placed = true;
    }
    if (std::exchange(_placed, false)) {
        // Bullet's pose is that of the centre of mass, so the offset is added here and taken off
        // again in EndStep.
        MoveTo(BulletPose(_current.Position + _current.Rotation * _centerOffset, _current.Rotation));
        body.WakeUp();
    }
    if (body._sleeping)
        return;

    // Activating restarts Bullet's timer for falling asleep. Doing so on every step would keep a
    // resting body awake.
    if (!_bullet.isActive())
        _bullet.activate();
    ApplyMass();
    const Vec3 fall = body.UseGravity ? Physics::Gravity() * Time::FixedDeltaTime : Vec3();
    // The exchange empties the pending velocity, so it counts once. While the body sleeps, the
    // return above leaves it waiting.
    _velocityBeforeStep = (body._velocity + std::exchange(body._pendingVelocity, {}) + fall) * Kept(body.Drag);
    _bullet.setLinearVelocity(ToBullet(_velocityBeforeStep));
    _bullet.setAngularVelocity(ToBullet(body.FreezeRotation ? Vec3() : body._angularVelocity * Kept(body.AngularDrag)));

    const Vec3 half = _volume.HalfSize;
    // A sphere of radius 0.5 sweeps 0.4. A box goes by its thinnest side, and a capsule by its
    // radius alone, since its x and z half sizes are 0.
    const float swept = SweptShare * (_volume.Radius + std::min({half.x, half.y, half.z}));
    _bullet.setCcdSweptSphereRadius(swept);
    // Zero turns Bullet's continuous test off; otherwise it runs for a body that moves farther
    // than this in one step.
    _bullet.setCcdMotionThreshold(_jointed ? 0.0f : swept);
}

void MovingSolid::EndStep() {
    Rigidbody& body = *_body;
    body._sleeping = !_bullet.isActive();
    body._velocity = FromBullet(_bullet.getLinearVelocity());
    body._angularVelocity = FromBullet(_bullet.getAngularVelocity());
    // A frozen body keeps the rotation that the game gave it.
    if (!body.FreezeRotation)
        _current.Rotation = FromBullet(_bullet.getOrientation());
    // The rotation has to be settled first, because it turns the offset.
    _current.Position = FromBullet(_bullet.getCenterOfMassPosition()) - _current.Rotation * _centerOffset;
    Show(1.0f);
}

} // namespace Engine
