/*
 * Works out a virtual camera's shot for one frame: first the position, from the framed group or
 * else the follow target, then the turn towards the look-at target, and last the confiner's slide.
 * Position and aim point each chase their goal with a value and velocity kept between calls.
 * Results are written to the owner object, and the shot is read back from it.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/TargetGroup.h"
#include "engine/render/Camera.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

CameraShot VirtualCamera::Advance(const Camera& camera, std::optional<float> seconds) {
    SceneObject& object = Owner();
    const std::optional<Vec3> center = Framing && Framing->Group ? Framing->Group->Center() : std::nullopt;
    // With nothing to chase, the lag restarts at the object's own place without velocity, so a
    // target that appears later is chased from there.
    if (Framing && center)
        object.SetPosition(_position.Chase(FramingPosition(camera, *Framing, *center), Framing->Damping, seconds));
    else if (Body && Follow)
        object.SetPosition(_position.Chase(Follow->Position() + Body->Offset, Body->Damping, seconds));
    else
        _position = {object.Position()};

    // Without a target the aim point moves to straight ahead at its former distance, so a later
    // chase starts from the present view.
    if (Aim && LookAt)
        object.LookAt(_aimPoint.Chase(LookAt->Position() + Aim->Offset, Aim->Damping, seconds));
    else
        _aimPoint = {object.Position() + object.Forward() * glm::distance(object.Position(), _aimPoint.Value)};
    // The body and the aim keep their own lag, so a slide never feeds back into where they chase.
    if (Confiner)
        object.SetPosition(object.Position() + Confiner->Slide(object, camera, FieldOfView, Follow.Get()));
    return {object.Position(), object.Rotation(), FieldOfView};
}

void VirtualCamera::OnEnable() {
    LiveList<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnDisable() {
    LiveList<VirtualCamera>::Remove(*this);
}

// No seconds or no damping jumps to the goal and drops the velocity; 0 seconds changes nothing.
Vec3 VirtualCamera::Lagging::Chase(Vec3 goal, float damping, std::optional<float> seconds) {
    if (!seconds || damping <= 0.0f)
        *this = {goal};
    else if (*seconds > 0.0f)
        Value = Math::SmoothDamp(Value, goal, Velocity, damping, *seconds);
    return Value;
}

Vec3 VirtualCamera::FramingPosition(const Camera& camera, const FramingBody& framing, Vec3 center) const {
    const float halfHeight = std::tan(camera.FittedFieldOfView(FieldOfView) * Math::DegToRad / 2.0f) * framing.Fill;
    const Vec2 slope(halfHeight * camera.Aspect(), halfHeight);

    float distance = 0.0f;
    for (const TargetGroup::Member& member : framing.Group->Members) {
        if (!member.Counts())
            continue;
        const Vec3 seen = glm::conjugate(Owner().Rotation()) * (member.Target->Position() - center);
        // At a depth d the usable picture reaches d * slope to either side. With a slope of 0.5, a
        // member 2 aside with radius 1 needs a depth of 6; if it stands 1 beyond the centre, a
        // distance of 5 is enough.
        const Vec2 needed = (glm::abs(Vec2(seen)) + member.Radius) / slope;
        distance = std::max(distance, std::max(needed.x, needed.y) - seen.z);
    }
    // The limits outrank the fit: a group that needs more than `MaxDistance` does not get it.
    return center - Owner().Forward() * Math::Clamp(distance, framing.MinDistance, framing.MaxDistance);
}

} // namespace Engine
