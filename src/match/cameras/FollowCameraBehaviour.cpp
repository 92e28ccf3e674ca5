#include "match/cameras/FollowCameraBehaviour.h"

#include "engine/camera/VirtualCamera.h"

namespace Game {

using namespace Engine;

FollowBody& FollowCameraBehaviour::Transposer() const {
    return VCam->Body.value();
}

CameraAim& FollowCameraBehaviour::Composer() const {
    return VCam->Aim.value();
}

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
