#pragma once

#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>

namespace Engine {

class Painter;

/// How a texture is read when it is drawn.
struct Sampling {
    bool Repeat = false;  ///< Tile beyond the edges instead of stretching them.
    bool Mipmaps = false; ///< For pictures that are drawn much smaller than they are.
};

/// A picture to draw with, always held by a shared_ptr. Texture coordinate (0, 0) is its top-left corner.
/// The pixels are produced, and handed to the graphics driver, only when something is first drawn with them.
class Texture {
public:
    /// Writes into a transparent bitmap of the texture's size.
    using Filler = std::function<void(Bitmap&)>;

    Texture(int width, int height, Filler fill = {}, Sampling sampling = {});
    explicit Texture(Bitmap pixels, Sampling sampling = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    /// A texture that `paint` draws on first use, in coordinates from (0, 0) to (`width`, `height`).
    static std::shared_ptr<Texture> Painted(int width, int height, std::function<void(Painter&)> paint,
                                            Sampling sampling = {.Mipmaps = true});

    int Width() const { return _width; }
    int Height() const { return _height; }
    Sampling SamplingMode() const { return _sampling; }

    /// The picture, produced now if it has not been yet.
    const Bitmap& Pixels() const;

    /// Replaces the picture, with one of any size.
    void SetPixels(Bitmap pixels);

    /// Goes up each time the picture is replaced.
    int Version() const { return _version; }

private:
    int _width;
    int _height;
    Sampling _sampling;
    int _version = 0;
    mutable Filler _fill;
    mutable Bitmap _pixels;
};

} // namespace Engine
