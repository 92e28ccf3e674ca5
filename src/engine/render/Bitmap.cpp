/*
 * Reads and writes PNG files by letting Cairo work directly on the bitmap's pixel memory. Failures
 * are taken from Cairo's status and thrown with the file name.
 */
#include "engine/render/Bitmap.h"

#include <cairo.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the pixels without a copy, so the bitmap must outlive it and `Pixels` must
// not be reallocated meanwhile. Rows are packed, four bytes a pixel.
Surface Wrap(const Bitmap& bitmap) {
    // Cairo has no read-only surfaces; only LoadPng writes through this one, into a bitmap of its own.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.Pixels.data()));
    return {
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap.Width, bitmap.Height, bitmap.Width * 4),
        cairo_surface_destroy};
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    const Surface source(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    if (const cairo_status_t status = cairo_surface_status(source.get()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), cairo_status_to_string(status)));
    }

    // Painting onto a transparent ARGB32 surface converts whatever pixel format Cairo chose for
    // the PNG.
    Bitmap bitmap(cairo_image_surface_get_width(source.get()), cairo_image_surface_get_height(source.get()));
    const Surface target = Wrap(bitmap);
    cairo_t* context = cairo_create(target.get());
    cairo_set_source_surface(context, source.get(), 0, 0);
    cairo_paint(context);
    cairo_destroy(context);
    // Cairo may hold back drawing; the flush completes it before the pixels are read directly.
    cairo_surface_flush(target.get());
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (const cairo_status_t status = cairo_surface_write_to_png(Wrap(*this).get(), file.c_str());
        status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), cairo_status_to_string(status)));
    }
}

} // namespace Engine
