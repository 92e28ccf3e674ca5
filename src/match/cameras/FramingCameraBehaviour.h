#pragma once

#include "engine/scene/Component.h"
#include "match/cameras/IGameCamera.h"

namespace Engine {
class TargetGroup;
class VirtualCamera;
} // namespace Engine

namespace Game {

/// The match camera that backs away as far as it must to show both the player's character and the ball.
class FramingCameraBehaviour : public Engine::Component, public IGameCamera {
public:
    Engine::Ref<Engine::VirtualCamera> VCam;
    Engine::Ref<Engine::TargetGroup> Group; ///< Has two members, and is what `VCam` frames.

    CameraTarget PrimaryTarget() const { return Member(0); }
    CameraTarget SecondaryTarget() const { return Member(1); }
    bool CameraEnabled() const;

    void SetPrimaryTarget(const CameraTarget& target) override;
    void SetSecondaryTarget(const CameraTarget& target) override;
    void SetBallTransform(Engine::Ref<Engine::SceneObject> /*ball*/) override {}
    void SetLookTarget(Engine::Ref<Engine::SceneObject> /*target*/) override {}
    void SetCameraEnabled(bool enabled) override;
    Engine::SceneObject& CameraObject() const override { return Owner(); }

    /// Applies the configured limits of its distance.
    void Configure();

    void OnCreate() override { Configure(); }

private:
    CameraTarget Member(std::size_t index) const;
};

} // namespace Game
