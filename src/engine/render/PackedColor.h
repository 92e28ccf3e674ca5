#pragma once

#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

/// A premultiplied colour as vertices carry it.
struct PackedColor {
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    std::uint8_t A = 255;

    PackedColor() = default;

    /// From an ordinary, not premultiplied colour.
    PackedColor(const Color& color)
        : R(ToByte(color.R * color.A)), G(ToByte(color.G * color.A)), B(ToByte(color.B * color.A)), A(ToByte(color.A)) {
    }

    static std::uint8_t ToByte(float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    }

    /// As a `Bitmap` holds it.
    std::uint32_t ToPixel() const { return std::uint32_t{A} << 24 | R << 16 | G << 8 | B; }

    bool operator==(const PackedColor&) const = default;
};

} // namespace Engine
