/*
 * Draws frames through an EGL context without a surface and reads them back as a Bitmap. The
 * constructor makes the context current, and both Draw and Capture render into the same off-screen
 * target, so they must run on the thread that made the object.
 */
#include "engine/render/OffscreenDisplay.h"

#include "engine/core/Screen.h"
#include "engine/render/gl/FrameRenderer.h"

#include <epoxy/egl.h>

#include <stdexcept>

namespace Engine {

/// A current context that belongs to no surface.
class OffscreenDisplay::Context {
public:
    Context() {
        // Without the extension the display stays EGL_NO_DISPLAY, and the next check throws.
        if (epoxy_has_egl() && epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
            _display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (_display == EGL_NO_DISPLAY || !eglInitialize(_display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API))
            throw std::runtime_error("cannot draw without a window: EGL has no surfaceless platform");

        constexpr EGLint Version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 1, EGL_NONE};
        // No surface will ever have to match the context, so it is made without a config.
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Version);
        if (_context == EGL_NO_CONTEXT || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
            throw std::runtime_error("cannot draw without a window: OpenGL ES 3.1 is not available");
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The display belongs to the whole process, so it is left initialised.
    ~Context() {
        // A context that is still current is only marked for deletion, so it is released first.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }

private:
    EGLDisplay _display = EGL_NO_DISPLAY;
    EGLContext _context = EGL_NO_CONTEXT;
};

struct OffscreenDisplay::Drawing {
    FrameRenderer Frames;
    DrawTarget Picture;
};

// _context is declared before _drawing, so it is made first and destroyed last: the renderer and
// its target live entirely while the context is current.
OffscreenDisplay::OffscreenDisplay() : _context(std::make_unique<Context>()), _drawing(std::make_unique<Drawing>()) {}

OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::Draw() {
    Draw(false);
}

void OffscreenDisplay::Draw(bool everyStillLife) {
    _drawing->Picture.Begin(Screen::Width(), Screen::Height(), false);
    _drawing->Frames.Draw(_drawing->Picture.Framebuffer(), Screen::Size(), everyStillLife);
    // Waiting for the GPU here means that time measured around a call includes the drawing itself.
    glFinish();
}

Bitmap OffscreenDisplay::Capture() {
    // A picture of the game shows each view whole, as a player sees it a moment after it opens.
    Draw(true);
    Bitmap picture(Screen::Width(), Screen::Height());
    std::vector<PackedColor> drawn(picture.Pixels.size());
    // Reads whichever framebuffer Draw has left bound. Four bytes a pixel fit the default row
    // alignment, so the rows arrive without padding.
    glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());

    constexpr std::uint32_t Opaque = 0xff000000;
    auto pixel = picture.Pixels.begin();
    // OpenGL delivers the bottom row first and the bitmap starts at the top, so rows are taken
    // from last to first. Testing before the decrement suits the unsigned counter: a height of 3
    // visits 2, 1, 0 and stops.
    for (std::size_t row = picture.Height; row-- > 0;) {
        for (const PackedColor color : std::span(drawn).subspan(row * picture.Width, picture.Width))
            *pixel++ = Opaque | color.ToPixel();
    }
    return picture;
}

} // namespace Engine
