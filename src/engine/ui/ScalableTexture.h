#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace Engine {

/// A square picture that can be painted at any size, so that the interface is sharp on every screen.
class ScalableTexture : public Texture {
public:
    /// `paint` covers whatever size of bitmap it is given.
    ScalableTexture(int side, const Filler& paint);

    /// The same picture with that many pixels to a side.
    const std::shared_ptr<Texture>& At(int side);

private:
    Filler _paint;
    std::map<int, std::shared_ptr<Texture>> _sizes;
};

} // namespace Engine
