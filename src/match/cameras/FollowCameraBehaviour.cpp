/*
 * Passes the targets and the switch of a follow camera straight to its virtual camera, which is
 * also where they are read back from. No second copy exists that could get out of step.
 */
#include "match/cameras/FollowCameraBehaviour.h"

#include "engine/camera/VirtualCamera.h"

#include <stdexcept>

namespace Game {

using namespace Engine;

// Returns the camera's own body, so writing to the result moves the camera. Callers that cannot be
// sure of a body check `VCam->Body` first, as this throws without one.
FollowBody& FollowCameraBehaviour::Transposer() const {
    std::optional<FollowBody>& body = VCam->Body;
    if (!body)
        throw std::logic_error("A follow camera needs a body to move it");
    return *body;
}

CameraAim& FollowCameraBehaviour::Composer() const {
    std::optional<CameraAim>& aim = VCam->Aim;
    if (!aim)
        throw std::logic_error("A follow camera needs an aim to turn it");
    return *aim;
}

// SetPrimaryTarget drops the radius, so it reads back as 0.
CameraTarget FollowCameraBehaviour::PrimaryTarget() const {
    return {0.0f, VCam->Follow};
}

Ref<SceneObject> FollowCameraBehaviour::LookTarget() const {
    return VCam->LookAt;
}

bool FollowCameraBehaviour::CameraEnabled() const {
    return VCam->Enabled();
}

void FollowCameraBehaviour::SetPrimaryTarget(const CameraTarget& target) {
    VCam->Follow = target.Target;
}

void FollowCameraBehaviour::SetLookTarget(Ref<SceneObject> target) {
    VCam->LookAt = target;
}

void FollowCameraBehaviour::SetCameraEnabled(bool enabled) {
    VCam->SetEnabled(enabled);
}

} // namespace Game
