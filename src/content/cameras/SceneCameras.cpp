#include "content/cameras/SceneCameras.h"

#include "characters/PhysicsNames.h"
#include "content/cameras/FigureInPicture.h"
#include "content/cameras/MenuStage.h"
#include "content/pitch/PlayingArea.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/TargetGroup.h"
#include "engine/render/Camera.h"
#include "engine/render/SunLight.h"
#include "match/cameras/CameraController.h"
#include "match/cameras/CoinRushCamera.h"
#include "match/cameras/FramingCameraBehaviour.h"
#include "match/cameras/InGameCameraBehaviour.h"

namespace Game::SceneCameras {

using namespace Engine;

namespace {

constexpr float PhoneAspect = 9.0f / 16.0f;

/// Two of each, so that a change of character can blend from one to the other.
constexpr int MatchCameraCount = 2;
constexpr float MatchBlendSeconds = 0.55f;
constexpr float ShopBlendSeconds = 0.5f;
/// The lowest that the framing camera comes down to stay inside the stands: no lower than the normal one stands.
constexpr float FramingLowest = 18.0f;

/// A fixed view of something.
struct Portrait {
    Vec3 Subject;
    float Distance;
    float Elevation;  ///< Degrees above the subject.
    float Yaw = 0.0f; ///< Degrees; 0 looks along +z.
    float FieldOfView = 40.0f;
    float ScreenY; ///< Where the subject shows, from 0 at the top to 1 at the bottom.
};

/// Disabled: the controller decides which are on.
VirtualCamera& AddVirtualCamera(SceneObject& parent, std::string name, float blendSeconds) {
    auto& camera = parent.AddChild(std::move(name)).Add<VirtualCamera>();
    camera.BlendSeconds = blendSeconds;
    camera.SetEnabled(false);
    return camera;
}

VirtualCamera& AddPortrait(SceneObject& parent, std::string name, const Portrait& portrait) {
    const float belowCenter =
        std::atan((2.0f * portrait.ScreenY - 1.0f) * std::tan(portrait.FieldOfView * Math::DegToRad / 2.0f));
    VirtualCamera& camera = AddVirtualCamera(parent, std::move(name), ShopBlendSeconds);
    camera.FieldOfView = portrait.FieldOfView;
    camera.Owner().SetLocalPosition(portrait.Subject - Math::Euler(portrait.Elevation, portrait.Yaw, 0.0f) *
                                                           Math::Forward * portrait.Distance);
    camera.Owner().SetLocalRotation(Math::Euler(portrait.Elevation - belowCenter * Math::RadToDeg, portrait.Yaw, 0.0f));
    return camera;
}

/// Body and aim lag alike, so the camera never turns and a drag always means the same direction on the pitch.
VirtualCamera& AddFollower(SceneObject& parent, std::string name, Vec3 offset, Vec3 aimOffset, float damping) {
    VirtualCamera& camera = AddVirtualCamera(parent, std::move(name), MatchBlendSeconds);
    camera.Body = {.Offset = offset, .Damping = damping};
    camera.Aim = {.Offset = aimOffset, .Damping = damping};
    camera.Owner().SetLocalPosition(offset);
    camera.Owner().SetLocalRotation(Math::LookRotation(aimOffset - offset));
    return camera;
}

/// Keeps the figure that play follows whole in the picture clear of its edges, over as much of the pitch as that
/// allows. The camera stays inside the stands: from behind one, the stand would fill the picture and hide the
/// character in front of it.
CameraConfiner PlayConfiner() {
    return {.Margin = PlayMargin,
            .FollowHeadroom = PlayHeadroom,
            .FollowOutline = FigureOutline,
            .Area = PlayingArea,
            .Room = [] {
                const std::optional<Rect> floor = InsideTheStands();
                return floor ? std::optional(CameraRoom{*floor}) : std::nullopt;
            }};
}

/// Trails its character with everything that it must keep in view.
VirtualCamera& AddPlayFollower(SceneObject& parent, std::string name, Vec3 offset, Vec3 aimOffset) {
    VirtualCamera& camera = AddFollower(parent, std::move(name), offset, aimOffset, 0.16f);
    camera.Confiner = PlayConfiner();
    return camera;
}

InGameCameraBehaviour& AddNormalCamera(SceneObject& parent) {
    constexpr Vec3 Offset(0.0f, 18.0f, -15.5f);
    VirtualCamera& camera = AddPlayFollower(parent, "InGameCamera", Offset, {0.0f, 0.0f, 3.8f});
    auto& behaviour = camera.Owner().Add<InGameCameraBehaviour>();
    behaviour.VCam = &camera;
    behaviour.Distance = -Offset.z;
    behaviour.YOffset = Offset.y;
    return behaviour;
}

FramingCameraBehaviour& AddFramingCamera(SceneObject& parent) {
    VirtualCamera& camera = AddVirtualCamera(parent, "FramingCamera", MatchBlendSeconds);
    auto& group = camera.Owner().Add<TargetGroup>();
    group.Members.resize(2);
    camera.FieldOfView = 52.0f;
    camera.Framing = {.Group = &group, .Fill = 0.72f, .Damping = 0.3f};
    // From as high as it frames, it may stand back over the stand behind it, which passes under its picture; where the
    // distance that frames both would take it further back, it comes closer.
    camera.Confiner = PlayConfiner();
    camera.Confiner->Room = RoomInsideTheStands;
    camera.Confiner->LowestHeight = FramingLowest;
    camera.Owner().SetLocalRotation(Math::Euler(42.0f, 0.0f, 0.0f));
    camera.Owner().SetLocalPosition({0.0f, 30.0f, -27.0f});

    auto& behaviour = camera.Owner().Add<FramingCameraBehaviour>();
    behaviour.VCam = &camera;
    behaviour.Group = &group;
    return behaviour;
}

CoinRushCamera& AddCoinRushCamera(SceneObject& parent) {
    VirtualCamera& camera = AddPlayFollower(parent, "CoinRushCamera", {0.0f, 20.0f, -15.0f}, {0.0f, 0.0f, 2.0f});
    camera.FieldOfView = 66.0f;
    // Play begins as the versus screen, which hides everything, goes: a blend would start play with the player unseen.
    camera.BlendSeconds = 0.0f;
    auto& behaviour = camera.Owner().Add<CoinRushCamera>();
    behaviour.VCam = &camera;
    behaviour.SetEnabled(false);
    return behaviour;
}

/// High enough to stay above the stands behind a scorer who has run into the home goal.
VirtualCamera& AddGoalCamera(SceneObject& parent) {
    VirtualCamera& camera = AddFollower(parent, "GoalCamera", {0.0f, 7.5f, -9.8f}, {0.0f, 2.4f, 0.0f}, 0.3f);
    camera.FieldOfView = 52.0f;
    camera.BlendSeconds = 1.0f;
    return camera;
}

/// The shop's panel covers the lower half of the screen, so its subjects show in the upper half.
void AddShopCameras(SceneObject& parent, CameraController& controller) {
    const Vec3 chest = MenuStage::CharacterPosition + Vec3(0.0f, 1.45f, 0.0f);
    const Vec3 head = MenuStage::CharacterPosition + Vec3(0.0f, 2.05f, 0.0f);
    const Portrait whole{.Subject = chest, .Distance = 12.5f, .Elevation = 5.0f, .ScreenY = 0.29f};
    controller.ShopVcam = &AddPortrait(parent, "ShopCamera", whole);
    controller.EnvironmentVcam = &AddPortrait(parent, "EnvironmentCamera", whole);
    controller.HatVcam = &AddPortrait(
        parent, "HatCamera", {.Subject = head, .Distance = 9.0f, .Elevation = 3.0f, .Yaw = -5.0f, .ScreenY = 0.31f});
    controller.UniformVcam =
        &AddPortrait(parent, "UniformCamera",
                     {.Subject = chest, .Distance = 11.5f, .Elevation = 5.0f, .Yaw = 3.0f, .ScreenY = 0.28f});
    controller.BallVcam = &AddPortrait(
        parent, "BallCamera",
        {.Subject = {0.0f, 0.42f, 0.0f}, .Distance = 8.8f, .Elevation = 5.0f, .Yaw = -14.0f, .ScreenY = 0.4f});
    // Low enough that the figure on the menu's spot stands whole in the picture above the panel at every shape of
    // screen; from higher up the panel's edge cut through it, leaving its head over the tabs.
    controller.FieldVcam = &AddPortrait(parent, "FieldCamera",
                                        {.Subject = {0.0f, 0.0f, 22.0f},
                                         .Distance = 46.0f,
                                         .Elevation = 5.0f,
                                         .Yaw = 12.0f,
                                         .FieldOfView = 60.0f,
                                         .ScreenY = 0.36f});
}

} // namespace

void AddCameras(SceneObject& scene) {
    SceneObject& eye = scene.AddChild("Camera");
    auto& camera = eye.Add<Camera>();
    camera.NarrowestAspect = PhoneAspect;
    camera.VisibleLayers = ~Layers::Bit(Layers::Named(LayerNames::Preview));
    eye.Add<CameraRig>();
    auto& controller = eye.Add<CameraController>();

    SceneObject& views = scene.AddChild("VirtualCameras");
    for (int index = 0; index < MatchCameraCount; ++index) {
        controller.NormalCams.emplace_back(&AddNormalCamera(views));
        controller.FramingCams.emplace_back(&AddFramingCamera(views));
    }
    controller.CoinRushCam = &AddCoinRushCamera(views);
    controller.GoalVcam = &AddGoalCamera(views);
    AddShopCameras(views, controller);
    controller.MenuVcam = &AddPortrait(
        views, "MenuCamera",
        {.Subject = MenuStage::CharacterPosition, .Distance = 12.0f, .Elevation = 14.0f, .ScreenY = 0.66f});
}

SunLight& AddSun(SceneObject& scene) {
    SceneObject& sun = scene.AddChild("Sun");
    sun.SetLocalRotation(Math::LookRotation(Viewpoint().SunDirection));
    return sun.Add<SunLight>();
}

} // namespace Game::SceneCameras
