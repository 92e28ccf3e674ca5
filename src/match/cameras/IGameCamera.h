#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Game {

/// Something for a camera to keep in the picture, and how wide it is.
struct CameraTarget {
    float Radius = 0.0f;
    Engine::Ref<Engine::SceneObject> Target;
};

/// The common face of the cameras that follow play. Each uses of what it is given only what it needs.
class IGameCamera {
public:
    virtual ~IGameCamera() = default;

    virtual void SetPrimaryTarget(const CameraTarget& target) = 0;
    virtual void SetSecondaryTarget(const CameraTarget& target) = 0;
    virtual void SetBallTransform(Engine::Ref<Engine::SceneObject> ball) = 0;
    virtual void SetLookTarget(Engine::Ref<Engine::SceneObject> target) = 0;

    /// Switches the virtual camera, not the component.
    virtual void SetCameraEnabled(bool enabled) = 0;

    virtual Engine::SceneObject& CameraObject() const = 0;
};

} // namespace Game
