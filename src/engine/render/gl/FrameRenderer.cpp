#include "engine/render/gl/FrameRenderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/LiveList.h"

#include <limits>

#include <malloc.h>

namespace Engine {
namespace {

constexpr float LowQualityDetailFactor = 0.4f;

/// What a view shows in a texture is there to be looked at.
constexpr float TextureDetailFactor = 10.0f;

/// A new still life takes a software renderer several milliseconds, so a view that shows many at once fills them in
/// over a few frames instead of standing still for the time of all.
constexpr int StillLifesPerFrame = 1;

} // namespace

FrameRenderer::FrameRenderer() {
    // A software renderer takes and frees megabytes in every frame. If the allocator hands them back to the system each
    // time, the page faults double the time that a frame takes.
    constexpr int Megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 16 * Megabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * Megabyte);
}

void FrameRenderer::Draw(GLuint framebuffer, IVec2 size, bool everyStillLife) {
    _overlay.Clear();
    Graphics::DrawingOverlay.Raise(_overlay);

    DrawCameraTextures();
    DrawNewStillLifes(everyStillLife ? std::numeric_limits<int>::max() : StillLifesPerFrame);
    DrawMainPicture(framebuffer, size);
    _overlayPass.Draw(_overlay, size.x, size.y);

    _textures.Sweep();
    _scenePass.Sweep();
}

void FrameRenderer::DrawCameraTextures() {
    for (const Camera* camera : LiveList<Camera>::All()) {
        if (camera->Target) {
            _queue.Clear();
            camera->Collect(_queue);
            DrawIntoTexture(camera->Target, camera->CurrentViewpoint());
        }
    }
}

void FrameRenderer::DrawNewStillLifes(int most) {
    if (!_stillLifeRehearsed) {
        // The first picture drawn into a texture has the driver build its programs for that. With the first frame,
        // which builds the renderer's own anyway, it spares the first view with a still life that pause.
        _stillLifeRehearsed = true;
        _queue.Clear();
        DrawIntoTexture(std::make_shared<RenderTexture>(4, 4, [](RenderQueue&, Viewpoint&) {}), {});
    }
    int drawn = 0;
    for (const DrawList2D::Batch& batch : _overlay.Batches()) {
        const auto texture = std::dynamic_pointer_cast<RenderTexture>(batch.Image);
        if (texture && texture->Subject() && !_textures.Holds(texture)) {
            if (drawn++ == most)
                return;
            Viewpoint viewpoint;
            _queue.Clear();
            texture->Subject()(_queue, viewpoint);
            DrawIntoTexture(texture, viewpoint);
        }
    }
}

void FrameRenderer::DrawIntoTexture(const std::shared_ptr<RenderTexture>& texture, const Viewpoint& viewpoint) {
    _textureTarget.Begin(texture->Width(), texture->Height(), true);
    _scenePass.Draw(_queue, viewpoint,
                    {.Width = texture->Width(),
                     .Height = texture->Height(),
                     .TopRowFirst = true,
                     .DetailFactor = TextureDetailFactor});
    _textureTarget.Finish();
    _textures.Capture(texture);
}

void FrameRenderer::DrawMainPicture(GLuint framebuffer, IVec2 size) {
    const Graphics::Quality quality = Graphics::QualityLevel();
    const bool smooth = quality == Graphics::Quality::High;
    const IVec2 scaled = glm::max(IVec2(glm::round(Vec2(size) * Screen::RenderScale())), 1);
    Viewpoint viewpoint{.Background = Colors::Black};
    _queue.Clear();
    if (const Camera* camera = Camera::Main()) {
        viewpoint = camera->CurrentViewpoint();
        viewpoint.Background.A = 1.0f;
        camera->Collect(_queue);
    }

    _mainTarget.Begin(scaled.x, scaled.y, smooth);
    _scenePass.Draw(_queue, viewpoint,
                    {.Width = scaled.x,
                     .Height = scaled.y,
                     .DetailFactor = quality == Graphics::Quality::Low ? LowQualityDetailFactor : 1.0f,
                     .Stretch = static_cast<float>(size.y) / static_cast<float>(scaled.y),
                     .LastCloseUps = &_closeUps});
    // A smooth picture of the screen's size merges its samples straight onto the screen, sparing a full copy.
    if (!smooth || scaled != size || !_mainTarget.FinishInto(framebuffer)) {
        _mainTarget.Finish();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, scaled.x, scaled.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                          scaled == size ? GL_NEAREST : GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

} // namespace Engine
