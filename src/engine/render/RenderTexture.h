#pragma once

#include "engine/render/Texture.h"

namespace Engine {

class RenderQueue;
struct Viewpoint;

/// A texture that holds a 3D picture: what a camera that targets it sees in each frame, or a still life drawn once.
/// Its pixels exist only in the graphics driver.
class RenderTexture : public Texture {
public:
    /// Puts the things to show into the queue and says where they are seen from.
    using StillLife = std::function<void(RenderQueue&, Viewpoint&)>;

    /// A target for a camera.
    RenderTexture(int width, int height) : Texture(width, height) {}

    /// A picture that is drawn the first time it is shown, such as an item's icon.
    RenderTexture(int width, int height, StillLife stillLife)
        : Texture(width, height, {}, {.Mipmaps = true}), _stillLife(std::move(stillLife)) {}

    /// Empty for a camera's target.
    const StillLife& Subject() const { return _stillLife; }

private:
    StillLife _stillLife;
};

} // namespace Engine
