#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace Engine {

/// Draws frames where there is no window, and needs no display server: for screenshots, tests and measurements.
class OffscreenDisplay {
public:
    /// Throws when the system offers no OpenGL ES 3.1.
    OffscreenDisplay();
    ~OffscreenDisplay();

    /// Draws the scene and the views as they are now, at the screen's size, and waits until that is done. Like a
    /// window's frame, it draws only a few new still lifes and leaves the rest to the frames that follow.
    void Draw();

    /// Draws with every still life in its place, and returns the picture.
    Bitmap Capture();

private:
    void Draw(bool everyStillLife);

    class Context;
    struct Drawing;

    std::unique_ptr<Context> _context;
    std::unique_ptr<Drawing> _drawing;
};

} // namespace Engine
