/*
 * Copies the live virtual camera's shot to the real camera each frame, easing over from the
 * previous view when another becomes live. A single job in the cameras phase advances the enabled
 * rigs. `_shot` holds what was last shown, blended or not, and is where the next blend begins.
 */
#include "engine/camera/CameraRig.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

CameraShot Blend(const CameraShot& from, const CameraShot& to, float share) {
    // Turning about the vertical and tilting separately keeps the horizon level all the way.
    const Vec3 fromAngles = Math::EulerAngles(from.Rotation);
    const Vec3 toAngles = Math::EulerAngles(to.Rotation);
    Vec3 angles;
    // Going by the difference takes the short way round: halfway from 350 to 10 degrees is 360,
    // not 180.
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = fromAngles[axis] + Math::DeltaAngle(fromAngles[axis], toAngles[axis]) * share;
    return {Math::Lerp(from.Position, to.Position, share), Math::Euler(angles),
            Math::Lerp(from.FieldOfView, to.FieldOfView, share)};
}

} // namespace

struct CameraRig::Schedule {
    Schedule() {
        FrameLoop::Add(Phase::Cameras, [] {
            for (CameraRig* rig : LiveList<CameraRig>::All())
                rig->Advance();
        });
    }
};

VirtualCamera* CameraRig::Live() {
    return LiveList<VirtualCamera>::Latest();
}

void CameraRig::OnEnable() {
    // The first rig enabled creates the schedule; later ones share it, so the job is added once.
    Global<Schedule>();
    LiveList<CameraRig>::Add(*this);
}

void CameraRig::OnDisable() {
    LiveList<CameraRig>::Remove(*this);
}

void CameraRig::Advance() {
    VirtualCamera* live = Live();
    // With no live camera, the real one stays as it was last set.
    if (!live)
        return;

    Camera& camera = Owner().Require<Camera>();
    const bool changed = _shown != live;
    if (changed) {
        _shown = live;
        // The very first shot has nothing to blend from and is shown at once. A change in the
        // middle of a blend starts from the blended view, so the picture does not jump.
        _blendProgress = _shot ? 0.0f : 1.0f;
        _blendStart = _shot.value_or(CameraShot());
    }
    _shot = live->Advance(camera, changed ? std::nullopt : std::optional(Time::DeltaTime()));

    // In real time, so that a change of view also completes while the game stands still.
    _blendProgress = live->BlendSeconds > 0.0f
                         ? Math::Clamp01(_blendProgress + Time::UnscaledDeltaTime() / live->BlendSeconds)
                         : 1.0f;
    if (IsBlending())
        _shot = Blend(_blendStart, *_shot, Math::SmoothStep(0.0f, 1.0f, _blendProgress));

    Owner().SetPosition(_shot->Position);
    Owner().SetRotation(_shot->Rotation);
    camera.FieldOfView = _shot->FieldOfView;
}

} // namespace Engine
