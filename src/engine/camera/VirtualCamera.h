#pragma once

#include "engine/camera/CameraConfiner.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class Camera;
class TargetGroup;

/// Where a camera stands, where it looks and through what lens.
struct CameraShot {
    Vec3 Position;
    Quat Rotation;
    float FieldOfView = 60.0f;
};

/// Keeps the camera at an offset from the follow target.
struct FollowBody {
    Vec3 Offset;          ///< In world axes.
    float Damping = 0.0f; ///< Roughly the seconds it takes to catch up.
};

/// Keeps a whole group in the picture by moving the camera, but never turning it.
struct FramingBody {
    Ref<TargetGroup> Group;
    float Fill = 0.7f; ///< The share of the picture's width or height that the group may take up.
    float MinDistance = 1.0f;
    float MaxDistance = 1000.0f;
    float Damping = 0.0f; ///< Roughly the seconds it takes to catch up.
};

/// Turns the camera to the look-at target.
struct CameraAim {
    Vec3 Offset;          ///< From the target to the point in the middle of the picture, in world axes.
    float Damping = 0.0f; ///< Roughly the seconds it takes to catch up.
};

/// One way of looking at the scene, which a `CameraRig` shows while this is the enabled virtual camera that was enabled
/// last. Whatever no body and no aim decide, also when their targets are gone, stays as its object's placement has it.
class VirtualCamera : public Component {
public:
    float FieldOfView = 60.0f; ///< Vertical, in degrees.
    float BlendSeconds = 0.7f; ///< How long the rig takes to change over to this camera; 0 cuts.

    Ref<SceneObject> Follow;
    Ref<SceneObject> LookAt;
    std::optional<FollowBody> Body;
    std::optional<FramingBody> Framing; ///< Instead of `Body`.
    std::optional<CameraAim> Aim;
    std::optional<CameraConfiner> Confiner; ///< Slides the camera after body and aim have placed it.

    /// For the rig: moves on by `seconds` and tells the shot. With none it takes up its targets without any lag.
    CameraShot Advance(const Camera& camera, std::optional<float> seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// A point that lags behind its goal.
    struct Lagging {
        Vec3 Value;
        Vec3 Velocity;

        Vec3 Chase(Vec3 goal, float damping, std::optional<float> seconds);
    };

    /// Far enough back along the view for every member of the group about `center` to be seen.
    Vec3 FramingPosition(const Camera& camera, const FramingBody& framing, Vec3 center) const;

    Lagging _position;
    Lagging _aimPoint;
};

} // namespace Engine
