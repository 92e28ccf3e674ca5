#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace Engine {

struct Sprite;

/// Shows a sprite in the 3D world, centred on its object in the plane of the object's x and y, with its top towards +y.
class SpriteRenderer : public Renderer {
public:
    Vec2 Size{1.0f, 1.0f};
    Color Tint;
    float FillAmount = 1.0f; ///< The share that is shown, clockwise from the top like a clock's hand.

    /// Of sprites that overlap, the one with the higher `order` is on top.
    explicit SpriteRenderer(std::shared_ptr<Sprite> picture = {}, int order = 0);

    const std::shared_ptr<Sprite>& Picture() const { return _picture; }
    void SetPicture(std::shared_ptr<Sprite> picture);

    void Submit(RenderQueue& queue, const Viewpoint& viewpoint) const override;

private:
    std::shared_ptr<Sprite> _picture;
};

} // namespace Engine
