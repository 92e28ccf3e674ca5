#pragma once

#include "engine/render/gl/ShaderFamily.h"

namespace Engine {

class DrawList2D;
class TextureCache;

/// Draws a 2D list over whatever the bound target holds.
class OverlayPass {
public:
    explicit OverlayPass(TextureCache& textures);

    void Draw(const DrawList2D& list, int width, int height);

private:
    TextureCache& _textures;
    ShaderFamily _shaders;
    GlObject _layout = GlObject::VertexArray();
    GlObject _vertices = GlObject::Buffer();
};

} // namespace Engine
