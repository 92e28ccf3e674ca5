#pragma once

#include "data/models/CustomizationTypes.h"
#include "framework/SingletonBehaviour.h"

#include <vector>

namespace Engine {
class Camera;
class VirtualCamera;
} // namespace Engine

namespace Game {

class CoinRushCamera;
class FramingCameraBehaviour;
class IGameCamera;
class InGameCameraBehaviour;

/// Switches between the views of the game. Of the virtual cameras that it leaves enabled, the rig shows the latest.
class CameraController : public Orvanta::SingletonBehaviour<CameraController> {
public:
    std::vector<Engine::Ref<InGameCameraBehaviour>> NormalCams;   ///< Not empty; one is in use at a time.
    std::vector<Engine::Ref<FramingCameraBehaviour>> FramingCams; ///< Likewise; used with "framingCameraEnabled".
    Engine::Ref<CoinRushCamera> CoinRushCam;
    Engine::Ref<Engine::VirtualCamera> MenuVcam;
    Engine::Ref<Engine::VirtualCamera> GoalVcam;
    Engine::Ref<Engine::VirtualCamera> ShopVcam;
    Engine::Ref<Engine::VirtualCamera> HatVcam;
    Engine::Ref<Engine::VirtualCamera> UniformVcam;
    Engine::Ref<Engine::VirtualCamera> FieldVcam;
    Engine::Ref<Engine::VirtualCamera> BallVcam;
    Engine::Ref<Engine::VirtualCamera> EnvironmentVcam;

    /// The camera that draws the game, on this object.
    Engine::Camera& GameCamera() const;

    InGameCameraBehaviour& NormalIngameCamera() const;
    FramingCameraBehaviour& FramingIngameCamera() const;

    /// The match camera in use.
    IGameCamera& InGameCamera() const;

    std::size_t CurrentNormalCameraIndex() const { return _currentVCam % NormalCams.size(); }
    std::size_t CurrentFramingCameraIndex() const { return _currentVCam % FramingCams.size(); }
    std::size_t NextNormalCameraIndex() const { return (CurrentNormalCameraIndex() + 1) % NormalCams.size(); }
    std::size_t NextFramingCameraIndex() const { return (CurrentFramingCameraIndex() + 1) % FramingCams.size(); }

    /// Turns on the set of match cameras that the settings call for; `fullInitialize` also resets those not in use.
    void InitializeCamModes(bool fullInitialize);

    void ChangeToMenuCam();
    void ChangeToInGameCam();
    void ChangeToGoalCam(Engine::Ref<Engine::SceneObject> target);
    void ChangeToShopCam(Engine::Ref<Engine::SceneObject> target);
    void ChangeToToggleCam(CustomizationTypes type);
    void ChangeToCoinRushCam(Engine::Ref<Engine::SceneObject> target);

    /// Points the match camera at the player's character and the ball; each has its collider on its own object.
    void AdjustVcams(const Engine::Component& player, const Engine::Component& ball);

    void SwapActiveIngameCamera();

    void OnCreate() override;

private:
    void OnApplicationInitialized();
    void DisableShopCams();

    std::size_t _currentVCam = 0;
};

} // namespace Game
