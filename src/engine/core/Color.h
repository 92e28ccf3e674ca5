/*
 * Holds a colour as four floats, with arithmetic that works channel by channel and can be
 * evaluated at compile time.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// An sRGB colour with straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        // 0xff8000 gives R 1, G 128 / 255 (about 0.5) and B 0. Bits above the lowest 24 are masked
        // off.
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    // None of the operators clamps, so White + White has 2 in every channel, alpha included.
    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    // Alpha is scaled too: White * 0.5f is also half transparent. `WithAlpha` changes the alpha
    // alone.
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

} // namespace Engine
