#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

/// Pixels in memory, rows from the top, each a premultiplied 0xAARRGGBB word (the layout of Cairo's ARGB32).
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    Bitmap() = default;

    /// A transparent picture of that size.
    Bitmap(int width, int height);

    /// Reads a PNG file; throws when it cannot be read.
    static Bitmap LoadPng(const std::filesystem::path& file);

    /// Writes a PNG file; throws when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

} // namespace Engine
