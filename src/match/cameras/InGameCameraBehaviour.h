#pragma once

#include "match/cameras/FollowCameraBehaviour.h"

namespace Game {

/// The normal match camera, high behind the player's character.
class InGameCameraBehaviour : public FollowCameraBehaviour {
public:
    float Distance = 0.0f; ///< With `UseBallCam`, how far it stays behind the character as seen from the ball.
    float YOffset = 0.0f;  ///< With `UseBallCam`, its height above the character.

    /// Sets the lens's angle and the height above the character, keeping the offset along the ground.
    void SetLensAndHeight(float fieldOfView, float height);

    /// The ball also stays in the picture wherever the camera can keep both.
    void SetBallTransform(Engine::Ref<Engine::SceneObject> ball) override;

    void OnCreate() override;
    void OnFixedUpdate() override;
};

} // namespace Game
