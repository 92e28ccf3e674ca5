/*
 * Feeds the character and the ball into a two-member target group, which the virtual camera
 * frames. The group is also the store that the target getters read, so targets exist once.
 */
#include "match/cameras/FramingCameraBehaviour.h"

#include "data/GameConfig.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Runtime.h"

namespace Game {

using namespace Engine;

namespace {

// The character counts for more than the ball in the group, 0.6 against 0.4.
constexpr float PrimaryWeight = 0.6f;
constexpr float SecondaryWeight = 0.4f;

} // namespace

bool FramingCameraBehaviour::CameraEnabled() const {
    return VCam->Enabled();
}

// Slot 0 belongs to the character and slot 1 to the ball; the slots must exist already, since they
// are overwritten and not added.
void FramingCameraBehaviour::SetPrimaryTarget(const CameraTarget& target) {
    Group->Members.at(0) = {target.Target, PrimaryWeight, target.Radius};
    // The group decides the framing; what slides the camera after it keeps this one clear of the edges.
    VCam->Follow = target.Target;
}

void FramingCameraBehaviour::SetSecondaryTarget(const CameraTarget& target) {
    Group->Members.at(1) = {target.Target, SecondaryWeight, target.Radius};
    if (VCam->Confiner)
        VCam->Confiner->Also = target.Target;
}

// Group and camera are switched together, so the group is on whenever the camera frames it.
void FramingCameraBehaviour::SetCameraEnabled(bool enabled) {
    Group->SetEnabled(enabled);
    VCam->SetEnabled(enabled);
}

void FramingCameraBehaviour::Configure() {
    std::optional<FramingBody>& framing = VCam->Framing;
    // The configuration is left alone once the runtime is ending.
    if (!framing || Runtime::IsEnding())
        return;
    framing->MinDistance = GameConfig::Instance().FramingMinimumDistance;
    framing->MaxDistance = GameConfig::Instance().FramingMaximumDistance;
}

CameraTarget FramingCameraBehaviour::Member(std::size_t index) const {
    const TargetGroup::Member& member = Group->Members.at(index);
    return {member.Radius, member.Target};
}

} // namespace Game
