#include "engine/render/gl/DrawTarget.h"

namespace Engine {
namespace {

/// Every OpenGL ES 3 driver offers this many.
constexpr int SmoothSamples = 4;

} // namespace

void DrawTarget::Begin(int width, int height, bool smoothEdges) {
    if (width != _width || height != _height || smoothEdges != _smoothEdges) {
        _width = width;
        _height = height;
        _smoothEdges = smoothEdges;
        _drawn = MakeSurface(smoothEdges ? SmoothSamples : 0, true);
        _merged = smoothEdges ? MakeSurface(0, false) : Surface();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn.Framebuffer);
    glViewport(0, 0, width, height);
}

void DrawTarget::Finish() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn.Framebuffer);
    if (_smoothEdges) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _merged.Framebuffer);
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _merged.Framebuffer);
    }
}

DrawTarget::Surface DrawTarget::MakeSurface(int samples, bool withDepth) const {
    const auto attach = [&](GLenum attachment, GLenum format) {
        GlObject storage = GlObject::Renderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
        return storage;
    };

    Surface surface;
    surface.Framebuffer = GlObject::Framebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, surface.Framebuffer);
    surface.Colors = attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    if (withDepth) {
        surface.DepthAndStencil = attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
    }
    return surface;
}

} // namespace Engine
