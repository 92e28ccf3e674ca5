#pragma once

#include "engine/render/Bitmap.h"

#include <cairo.h>

namespace Engine {

/// A Cairo context that draws into a bitmap. For the engine's own source files only.
class CairoCanvas {
public:
    explicit CairoCanvas(Bitmap& target) {
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.Pixels.data()),
                                                CAIRO_FORMAT_ARGB32, target.Width, target.Height, target.Width * 4);
        _cairo = cairo_create(surface);
        cairo_surface_destroy(surface);
    }
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;
    ~CairoCanvas() { cairo_destroy(_cairo); }

    operator cairo_t*() const { return _cairo; }

private:
    cairo_t* _cairo;
};

} // namespace Engine
