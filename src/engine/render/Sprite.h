#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Engine {

/// The frame of a sliced sprite that keeps its size while the middle stretches, in the sprite's units.
struct SliceBorders {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;
};

/// A region of a texture, shared through a shared_ptr.
struct Sprite {
    std::shared_ptr<Texture> Source;
    Vec2 UvMin{0.0f, 0.0f}; ///< The region's top-left corner in texture coordinates.
    Vec2 UvMax{1.0f, 1.0f}; ///< Its bottom-right corner.
    SliceBorders Borders;
    float PixelsPerUnit = 1.0f; ///< Texture pixels to one layout unit.

    /// The whole of `texture`.
    static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture, SliceBorders borders = {}) {
        auto sprite = std::make_shared<Sprite>();
        sprite->Source = std::move(texture);
        sprite->Borders = borders;
        return sprite;
    }

    /// The region's natural size in layout units.
    Vec2 Size() const { return (UvMax - UvMin) * Vec2(Source->Width(), Source->Height()) / PixelsPerUnit; }
};

} // namespace Engine
