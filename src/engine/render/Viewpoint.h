#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <memory>

namespace Engine {

class Camera;
struct Material;

/// From where, and against what, one 3D picture is drawn.
struct Viewpoint {
    Vec3 Position;
    Quat Rotation;
    float FieldOfView = 60.0f; ///< Vertical, in degrees.
    float NearPlane = 0.5f;
    float FarPlane = 600.0f;

    std::shared_ptr<Material> Sky;           ///< None for the plain background.
    Color Background = Colors::Clear;        ///< Shown where there is no sky.
    Vec3 SunDirection{0.36f, -0.80f, 0.48f}; ///< The way the light travels.
    bool Shadows = false;
    const Camera* Source = nullptr; ///< The camera whose picture this is, if any.

    /// From the world to clip space, for a picture `aspect` times as wide as it is high.
    Mat4 WorldToClip(float aspect) const {
        const Mat4 view = glm::mat4_cast(glm::conjugate(Rotation)) * glm::translate(Mat4(1.0f), -Position);
        return glm::perspectiveLH_NO(glm::radians(FieldOfView), aspect, NearPlane, FarPlane) * view;
    }
};

} // namespace Engine
