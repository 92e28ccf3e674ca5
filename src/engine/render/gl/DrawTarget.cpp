/*
 * Keeps an off-screen framebuffer to draw into and, for smooth edges, a second one without samples
 * that receives the merged result. Begin comes first, as it makes the storage that the other calls
 * read. Drawing then ends with Finish, which leaves a readable picture bound, or with FinishInto,
 * which skips the second framebuffer when the destination's format allows it.
 */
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
        // Its size may no longer match; Finish makes a new one when it needs it.
        _merged = Surface();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn.Framebuffer);
    glViewport(0, 0, width, height);
}

void DrawTarget::Finish() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn.Framebuffer);
    if (_smoothEdges) {
        if (_merged.Framebuffer == 0) {
            _merged = MakeSurface(0, false);
            // MakeSurface binds its new framebuffer for reading as well as drawing, so the source
            // has to be bound again.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn.Framebuffer);
        }
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _merged.Framebuffer);
        // OpenGL ES merges samples only between equal rectangles, so this copy cannot scale.
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _merged.Framebuffer);
    }
}

bool DrawTarget::FinishInto(GLuint framebuffer) {
    // The check leaves `framebuffer` bound even when it fails. Finish can still follow, since it
    // binds what it reads from itself.
    if (!StoresColorsAsTarget(framebuffer))
        return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn.Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return true;
}

bool DrawTarget::StoresColorsAsTarget(GLuint framebuffer) {
    // Samples merge only into the same format, which for a window depends on the visual that it was given.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The window's own framebuffer has no numbered colour attachments; its colours are queried as
    // GL_BACK.
    const GLenum attachment = framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0;
    const auto query = [attachment](GLenum name) {
        GLint value = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, name, &value);
        return value;
    };
    for (const GLenum channel : {GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
                                 GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE}) {
        // The target is GL_RGBA8, so a window without 8 bits of alpha fails here too.
        if (query(channel) != 8)
            return false;
    }
    return query(GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE) == GL_UNSIGNED_NORMALIZED &&
           query(GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING) == GL_LINEAR;
}

DrawTarget::Surface DrawTarget::MakeSurface(int samples, bool withDepth) const {
    const auto attach = [&](GLenum attachment, GLenum format) {
        GlObject storage = GlObject::Renderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        // With 0 samples this is ordinary storage, so one path serves both kinds of surface.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
        return storage;
    };

    Surface surface;
    surface.Framebuffer = GlObject::Framebuffer();
    // The attachments below go to whichever framebuffer is bound, so this must come before them.
    glBindFramebuffer(GL_FRAMEBUFFER, surface.Framebuffer);
    surface.Colors = attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    if (withDepth) {
        surface.DepthAndStencil = attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
    }
    return surface;
}

} // namespace Engine
