/*
 * Checks which virtual camera is live, and where it stands, as the controller moves between menu,
 * match, goal, shop and coin rush views. Tests hand both colliders to AdjustVcams before they
 * switch to a match view. Settings are served after the cameras exist, so the controller has to
 * take them up late. Tests that measure positions first run for some seconds to let the camera
 * arrive.
 */
#include "match/cameras/CameraController.h"

#include "content/cameras/SceneCameras.h"
#include "data/GameConfig.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "match/GameBaseController.h"
#include "match/cameras/CoinRushCamera.h"
#include "match/cameras/FramingCameraBehaviour.h"
#include "match/cameras/InGameCameraBehaviour.h"
#include "support/EngineTest.h"
#include "support/RemoteSettings.h"

using namespace Engine;
using namespace Game;

namespace {

class CameraControllerTest : public EngineTest {
protected:
    // Default member initialisers run before this body, so Player and Ball are in the scene before
    // the cameras are built. Instance is read last, once the build has run.
    CameraControllerTest() {
        Scene::Build("Scene", nullptr, SceneCameras::AddCameras);
        Cameras = CameraController::Instance();
    }

    static void Initialize(const std::string& settings) {
        UseRemoteSettings(settings);
        Orvanta::GameBaseController::Initialized.Raise(true);
    }

    // The width along x is what counts: the framing test gets it back as the target's radius, 1
    // for the player and 0.5 for the ball, although the box measures 2 and 3 along the other axes.
    static Collider& Thing(Vec3 position, float width) {
        SceneObject& object = Scene::Create("Thing");
        object.SetPosition(position);
        return object.Add<BoxCollider>(Vec3(), Vec3(width, 2, 3));
    }

    static Ref<VirtualCamera> Live() { return CameraRig::Live(); }

    Ref<CameraController> Cameras;
    Collider& Player = Thing({6, 0, 10}, 1.0f);
    Collider& Ball = Thing({0, 0, 20}, 0.5f);
};

} // namespace

TEST_F(CameraControllerTest, EachViewTakesOverThroughMatchesAndCoinRush) {
    Initialize("{}");
    const Ref<VirtualCamera> inGame = Cameras->NormalCams[0]->VCam;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Live(), Cameras->MenuVcam);
        Cameras->AdjustVcams(Player, Ball);
        for (int goal = 0; goal < 2; ++goal) {
            Cameras->ChangeToInGameCam();
            EXPECT_EQ(Live(), inGame);
            Cameras->ChangeToGoalCam(&Ball.Owner());
            EXPECT_EQ(Live(), Cameras->GoalVcam);
        }
        Cameras->ChangeToMenuCam();
        EXPECT_EQ(Live(), Cameras->MenuVcam);
        Cameras->ChangeToCoinRushCam(&Player.Owner());
        EXPECT_EQ(Live(), Cameras->CoinRushCam->VCam);
        Cameras->ChangeToMenuCam();
    }
}

TEST_F(CameraControllerTest, TheMatchCameraHangsAtTheConfiguredHeightAndLooksUpThePitch) {
    Cameras->AdjustVcams(Player, Ball);
    Cameras->ChangeToInGameCam();
    RunSeconds(1);
    const Camera& camera = Cameras->GameCamera();
    EXPECT_EQ(camera.FieldOfView, 69);
    EXPECT_EQ(camera.Owner().Position().y, 18);
    const Vec3 player = camera.WorldToScreenPoint(Player.Owner().Position());
    const Vec3 ball = camera.WorldToScreenPoint(Ball.Owner().Position());
    EXPECT_NEAR(player.x, static_cast<float>(Screen::Width()) / 2.0f, 1);
    // The ball is at x 0 against the player's 6 and at z 20 against 10, so with the camera looking
    // along +z it shows further left and higher; screen y grows upwards.
    EXPECT_LT(ball.x, player.x);
    EXPECT_GT(ball.y, player.y);
}

TEST_F(CameraControllerTest, EachKindOfItemHasItsCloseUp) {
    using enum CustomizationTypes;
    Cameras->ChangeToShopCam(nullptr);
    EXPECT_EQ(Live(), Cameras->ShopVcam);
    // Packs and environments share a camera, and a kind without a close-up, like 9 here, falls
    // back to the menu's.
    for (const auto& [kind, camera] : {std::pair(Hat, Cameras->HatVcam),
                                       {Jersey, Cameras->UniformVcam},
                                       {CustomizationTypes::Ball, Cameras->BallVcam},
                                       {Stadium, Cameras->FieldVcam},
                                       {Pack, Cameras->EnvironmentVcam},
                                       {Environment, Cameras->EnvironmentVcam},
                                       {CustomizationTypes{9}, Cameras->MenuVcam}}) {
        Cameras->ChangeToToggleCam(kind);
        EXPECT_EQ(Live(), camera);
    }
    Cameras->ChangeToToggleCam(Hat);
    Cameras->ChangeToMenuCam();
    EXPECT_EQ(Live(), Cameras->MenuVcam);
}

TEST_F(CameraControllerTest, FramingServedAfterCreationLeavesTheMenuLiveAndFramesPlayerAndBall) {
    Initialize(R"({"framingCameraEnabled": true})");
    EXPECT_EQ(Live(), Cameras->MenuVcam);

    Cameras->AdjustVcams(Player, Ball);
    Cameras->ChangeToInGameCam();
    RunSeconds(1);
    const FramingCameraBehaviour& framing = Cameras->FramingIngameCamera();
    EXPECT_EQ(Live(), framing.VCam);
    EXPECT_EQ(framing.PrimaryTarget().Radius, 1.0f);
    EXPECT_EQ(framing.SecondaryTarget().Radius, 0.5f);
    // The framed point lies nearer the player, weighted 0.6 to 0.4: x is 0.6 * 6 + 0.4 * 0 = 3.6
    // and z is 0.6 * 10 + 0.4 * 20 = 14. The camera stands 40 units from it.
    EXPECT_NEAR(glm::distance(Cameras->Owner().Position(), Vec3(3.6f, 0, 14)), 40, 0.01f);
}

TEST_F(CameraControllerTest, SwitchingCharactersAlternatesBetweenTheMatchCameras) {
    Initialize(R"({"characterSwitchEnabled": true})");
    // With switching on, AdjustVcams itself makes the other match camera live, starting with index
    // 1, so no ChangeToInGameCam is needed.
    for (const std::size_t index : {1, 0, 1}) {
        Cameras->AdjustVcams(Player, Ball);
        EXPECT_EQ(Live(), Cameras->NormalCams[index]->VCam);
        EXPECT_EQ(Live()->Follow, &Player.Owner());
    }
}

TEST_F(CameraControllerTest, TheBallViewSwingsBehindTheCharacterAsSeenFromTheBall) {
    GameConfig::Instance().UseBallCam = true;
    // Ball and player now share z 10, so the line from ball to player runs along +x. The offset
    // must therefore end as Distance along x and nothing along z, once the swing has had its
    // seconds.
    Ball.Owner().SetPosition({-20, 0, 10});
    Cameras->AdjustVcams(Player, Ball);
    RunSeconds(4);
    const InGameCameraBehaviour& camera = Cameras->NormalIngameCamera();
    EXPECT_LT(glm::distance(camera.Transposer().Offset, Vec3(camera.Distance, camera.YOffset, 0)), 0.01f);
}
