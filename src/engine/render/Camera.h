#pragma once

#include "engine/render/Viewpoint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

class RenderQueue;
class RenderTexture;

/// Draws the scene as seen along its object's forward axis: onto the screen, or into a texture that a view shows.
class Camera : public Component {
public:
    float FieldOfView = 60.0f; ///< Vertical, in degrees.

    /// On a picture narrower than this (width over height) the view grows taller instead of losing its sides.
    float NarrowestAspect = 0.0f;

    LayerMask VisibleLayers = Layers::All;
    std::shared_ptr<RenderTexture> Target; ///< None for the screen. A target shows `Background` instead of the sky.
    Color Background = Colors::Clear;

    /// The live camera without a target that was enabled last; null when there is none.
    static Camera* Main();

    /// The picture's width over its height.
    float Aspect() const;

    /// The vertical angle that a lens of `fieldOfView` degrees really shows on this camera's picture.
    float FittedFieldOfView(float fieldOfView) const;

    /// Pixels from the picture's bottom left, and in z the distance ahead of the camera (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 point) const;

    /// Whether the point is ahead of the camera and inside its picture.
    bool Shows(Vec3 point) const;

    Viewpoint CurrentViewpoint() const;

    /// Fills the queue with what the renderers on the visible layers show.
    void Collect(RenderQueue& queue) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 PictureSize() const;
};

} // namespace Engine
