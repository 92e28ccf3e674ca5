#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <functional>

namespace Engine::VideoEncoder {

/// Fills the picture of frame `index`, an opaque bitmap of the video's size.
using Painter = std::function<void(int index, Bitmap& picture)>;

/// Writes an MPEG-4 video of `frameCount` pictures, `framesPerSecond` of them a second, in place of whatever stood at
/// the file's name (as `RegularFile` does); throws when it cannot.
void Write(const std::filesystem::path& file, int width, int height, int framesPerSecond, int frameCount,
           const Painter& paint);

} // namespace Engine::VideoEncoder
