#pragma once

#include "engine/scene/Component.h"
#include "match/cameras/CameraController.h"

namespace Game::CoinRush {

/// Points the Coin Rush camera at its object whenever it is enabled.
class CoinRushCameraTarget : public Engine::Component {
public:
    void OnEnable() override {
        if (const Engine::Ref<CameraController> cameras = CameraController::Instance())
            cameras->ChangeToCoinRushCam(&Owner());
    }
};

} // namespace Game::CoinRush
