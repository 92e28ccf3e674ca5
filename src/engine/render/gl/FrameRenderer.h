#pragma once

#include "engine/render/DrawList2D.h"
#include "engine/render/gl/DrawTarget.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/render/gl/TextureCache.h"

namespace Engine {

class RenderTexture;

/// Draws whole frames. It lives and ends inside one current OpenGL ES 3.1 context.
class FrameRenderer {
public:
    FrameRenderer();

    /// Draws the cameras' textures, the main camera's picture and the overlay into `framebuffer`, which is `size`
    /// large. New still lifes are drawn a few in each frame, and the overlay leaves out those still to come, unless
    /// `everyStillLife` asks for all of them at once.
    void Draw(GLuint framebuffer, IVec2 size, bool everyStillLife = false);

private:
    void DrawCameraTextures();
    void DrawNewStillLifes(int most);
    void DrawIntoTexture(const std::shared_ptr<RenderTexture>& texture, const Viewpoint& viewpoint);
    void DrawMainPicture(GLuint framebuffer, IVec2 size);

    TextureCache _textures;
    ScenePass _scenePass{_textures};
    OverlayPass _overlayPass{_textures};
    DrawTarget _mainTarget;
    DrawTarget _textureTarget;
    RenderQueue _queue;
    DrawList2D _overlay;
    bool _stillLifeRehearsed = false;
    ScenePass::CloseUps _closeUps; ///< Of the last main picture.
};

} // namespace Engine
