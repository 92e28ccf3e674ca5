/*
 * Implements the camera interface for views that follow a single object, on top of one virtual
 * camera. Setters are virtual and can be extended by a derived camera, while the getters are not
 * and read the current state.
 */
#pragma once

#include "engine/scene/Component.h"
#include "match/cameras/IGameCamera.h"

namespace Engine {
struct CameraAim;
struct FollowBody;
class VirtualCamera;
} // namespace Engine

namespace Game {

/// What the cameras that trail one character have in common.
class FollowCameraBehaviour : public Engine::Component, public IGameCamera {
public:
    Engine::Ref<Engine::VirtualCamera> VCam; ///< Has a follow body and an aim.

    Engine::FollowBody& Transposer() const;
    Engine::CameraAim& Composer() const;

    CameraTarget PrimaryTarget() const;
    // Empty, as the matching setter ignores its argument.
    CameraTarget SecondaryTarget() const { return {}; }
    Engine::Ref<Engine::SceneObject> BallTransform() const { return _ball; }
    Engine::Ref<Engine::SceneObject> LookTarget() const;
    bool CameraEnabled() const;

    void SetPrimaryTarget(const CameraTarget& target) override;
    void SetSecondaryTarget(const CameraTarget& /*target*/) override {}
    void SetBallTransform(Engine::Ref<Engine::SceneObject> ball) override { _ball = ball; }
    void SetLookTarget(Engine::Ref<Engine::SceneObject> target) override;
    void SetCameraEnabled(bool enabled) override;
    Engine::SceneObject& CameraObject() const override { return Owner(); }

private:
    // Just kept here; a derived camera decides what the ball does to the view.
    Engine::Ref<Engine::SceneObject> _ball;
};

} // namespace Game
