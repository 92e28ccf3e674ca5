/*
 * Holds a picture given as a bitmap or painted by a stored function when its pixels are first
 * asked for. Replacing the pixels drops a function still waiting and raises the version.
 */
#include "engine/render/Texture.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <utility>

namespace Engine {

Texture::Texture(int width, int height, Filler fill, Sampling sampling)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _sampling(sampling), _fill(std::move(fill)) {}

// The size is read for the other constructor before the body moves the bitmap away.
Texture::Texture(Bitmap pixels, Sampling sampling) : Texture(pixels.Width, pixels.Height, {}, sampling) {
    _pixels = std::move(pixels);
}

std::shared_ptr<Texture> Texture::Painted(int width, int height, std::function<void(Painter&)> paint,
                                          Sampling sampling) {
    auto fill = [paint = std::move(paint)](Bitmap& bitmap) {
        Painter painter(bitmap);
        paint(painter);
    };
    return std::make_shared<Texture>(width, height, std::move(fill), sampling);
}

const Bitmap& Texture::Pixels() const {
    if (_pixels.Pixels.empty()) {
        _pixels = Bitmap(_width, _height);
        // Taken out of its field, the filler runs once and then releases what it captured.
        if (const Filler fill = std::exchange(_fill, {})) {
            fill(_pixels);
        }
    }
    return _pixels;
}

void Texture::SetPixels(Bitmap pixels) {
    _width = std::max(pixels.Width, 1);
    _height = std::max(pixels.Height, 1);
    _pixels = std::move(pixels);
    _fill = {};
    ++_version;
}

} // namespace Engine
