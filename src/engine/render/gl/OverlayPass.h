#pragma once

#include "engine/render/gl/ShaderFamily.h"

#include <memory>

namespace Engine {

class DrawList2D;
class Texture;
class TextureCache;

/// Draws a 2D list over whatever the bound target holds.
class OverlayPass {
public:
    explicit OverlayPass(TextureCache& textures);

    void Draw(const DrawList2D& list, int width, int height);

private:
    /// A still life that has not been drawn yet shows nothing until it is.
    bool IsStillLifeToCome(const std::shared_ptr<Texture>& image) const;

    TextureCache& _textures;
    ShaderFamily _shaders;
    GlObject _layout = GlObject::VertexArray();
    GlObject _vertices = GlObject::Buffer();
};

} // namespace Engine
