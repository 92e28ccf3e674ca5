/*
 * Decides which view the rig shows by enabling and disabling virtual cameras and aiming them at
 * scene objects. Two sets of match cameras, normal and framing, share one running index, and the
 * configuration is asked anew on each use which set counts. Menu, shop and match cameras may be
 * enabled together, so the order of switching matters as much as the end state.
 */
#include "match/cameras/CameraController.h"

#include "data/GameConfig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "match/GameBaseController.h"
#include "match/cameras/CoinRushCamera.h"
#include "match/cameras/FramingCameraBehaviour.h"
#include "match/cameras/InGameCameraBehaviour.h"

namespace Game {

using namespace Engine;

namespace {

bool IsFraming() {
    return GameConfig::Instance().FramingCameraEnabled;
}

// The two flags are separate: a camera's object can be active while its virtual camera is off,
// ready to be swapped in.
void SwitchCamera(IGameCamera& camera, bool enabled, bool active) {
    camera.SetCameraEnabled(enabled);
    camera.CameraObject().SetActive(active);
}

// Turns off the virtual cameras of a set except the one at `inUse`. Their objects still follow
// `active`, because a swap enables just the virtual camera and relies on the object being active
// already.
template <class T>
void SwitchOthers(const std::vector<Ref<T>>& cameras, std::size_t inUse, bool active) {
    for (std::size_t index = 0; index < cameras.size(); ++index) {
        if (index != inUse)
            SwitchCamera(*cameras[index], false, active);
    }
}

// The radius is filled with the full x extent of the collider's world bounds, not half of it.
CameraTarget TargetOn(const Component& component) {
    return {component.Owner().Require<Collider>().WorldBounds().Size().x, &component.Owner()};
}

} // namespace

Camera& CameraController::GameCamera() const {
    return Owner().Require<Camera>();
}

InGameCameraBehaviour& CameraController::NormalIngameCamera() const {
    return *NormalCams[CurrentNormalCameraIndex()];
}

FramingCameraBehaviour& CameraController::FramingIngameCamera() const {
    return *FramingCams[CurrentFramingCameraIndex()];
}

IGameCamera& CameraController::InGameCamera() const {
    if (IsFraming())
        return FramingIngameCamera();
    return NormalIngameCamera();
}

// Both lists need a camera whichever set is chosen, since each index is taken modulo its list's
// size. Without `fullInitialize`, cameras that are not at the current index keep their state.
void CameraController::InitializeCamModes(bool fullInitialize) {
    const bool framing = IsFraming();
    SwitchCamera(NormalIngameCamera(), !framing, !framing);
    SwitchCamera(FramingIngameCamera(), framing, framing);
    if (fullInitialize) {
        SwitchOthers(NormalCams, CurrentNormalCameraIndex(), !framing);
        SwitchOthers(FramingCams, CurrentFramingCameraIndex(), framing);
    }
}

void CameraController::ChangeToMenuCam() {
    MenuVcam->SetEnabled(true);
    DisableShopCams();
}

void CameraController::ChangeToInGameCam() {
    InGameCamera().SetCameraEnabled(true);
    MenuVcam->SetEnabled(false);
}

// Turning the match camera off lets ChangeToInGameCam enable it afresh, which makes it the latest
// again.
void CameraController::ChangeToGoalCam(Ref<SceneObject> target) {
    InGameCamera().SetCameraEnabled(false);
    GoalVcam->SetEnabled(true);
    GoalVcam->Follow = GoalVcam->LookAt = target;
}

void CameraController::ChangeToShopCam(Ref<SceneObject> target) {
    ShopVcam->Follow = ShopVcam->LookAt = target;
    ShopVcam->SetEnabled(true);
}

void CameraController::ChangeToToggleCam(CustomizationTypes type) {
    // All are turned off first, so the chosen one becomes the latest even if it was already on.
    DisableShopCams();
    switch (type) {
    case CustomizationTypes::Hat: HatVcam->SetEnabled(true); break;
    case CustomizationTypes::Jersey: UniformVcam->SetEnabled(true); break;
    case CustomizationTypes::Ball: BallVcam->SetEnabled(true); break;
    case CustomizationTypes::Stadium: FieldVcam->SetEnabled(true); break;
    case CustomizationTypes::Environment:
    case CustomizationTypes::Pack: EnvironmentVcam->SetEnabled(true); break;
    }
}

void CameraController::ChangeToCoinRushCam(Ref<SceneObject> target) {
    InGameCamera().SetCameraEnabled(false);
    MenuVcam->SetEnabled(false);
    GoalVcam->SetEnabled(false);
    // The radius can stay 0 because a follow camera takes just the object from its primary target.
    CoinRushCam->SetPrimaryTarget({0.0f, target});
    CoinRushCam->SetLookTarget(target);
    CoinRushCam->SetCameraEnabled(true);
}

void CameraController::AdjustVcams(const Component& player, const Component& ball) {
    // Going over to another camera makes the rig blend from the old character to the new one.
    if (GameConfig::Instance().CharacterSwitchEnabled)
        SwapActiveIngameCamera();

    // Fetched after the swap, which changes the camera that this returns. The targets go to the
    // new camera, and the old one keeps its own.
    IGameCamera& camera = InGameCamera();
    camera.SetPrimaryTarget(TargetOn(player));
    camera.SetSecondaryTarget(TargetOn(ball));
    camera.SetLookTarget(&player.Owner());
    camera.SetBallTransform(&ball.Owner());
}

// The old camera must go off before the index moves, as InGameCamera looks it up by that index.
// With three normal cameras and index 2, the next is (2 + 1) % 3 = 0; with one camera, the same
// one goes off and on.
void CameraController::SwapActiveIngameCamera() {
    InGameCamera().SetCameraEnabled(false);
    _currentVCam = IsFraming() ? NextFramingCameraIndex() : NextNormalCameraIndex();
    InGameCamera().SetCameraEnabled(true);
}

// Sets up a view at once, then repeats the set-up after initialization, when the configuration may
// call for the other set.
void CameraController::OnCreate() {
    InitializeCamModes(true);
    ChangeToMenuCam();
    Orvanta::GameBaseController::DoAfterInitialized(WhileAlive(this, [this] { OnApplicationInitialized(); }));
}

void CameraController::OnApplicationInitialized() {
    InitializeCamModes(true);
    // The remote settings may just have enabled a framing camera, which the menu's must now come after.
    MenuVcam->SetEnabled(false);
    ChangeToMenuCam();
}

void CameraController::DisableShopCams() {
    for (const Ref<VirtualCamera>& camera : {ShopVcam, BallVcam, EnvironmentVcam, FieldVcam, UniformVcam, HatVcam})
        camera->SetEnabled(false);
}

} // namespace Game
