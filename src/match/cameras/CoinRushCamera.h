#pragma once

#include "match/cameras/FollowCameraBehaviour.h"

namespace Game {

/// Follows the player through a Coin Rush game. Its virtual camera is switched along with the component.
class CoinRushCamera : public FollowCameraBehaviour {
public:
    void OnEnable() override { SetCameraEnabled(true); }
    void OnDisable() override { SetCameraEnabled(false); }
};

} // namespace Game
