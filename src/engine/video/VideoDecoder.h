#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

/// Reads the pictures of a video file one after another, scaled to a size of the caller's choosing.
class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// Opens the file's first video stream; the reason when it cannot, else empty.
    std::string Open(const std::filesystem::path& file);
    bool IsOpen() const;

    /// Seconds that each picture stands, from the stream's frame rate.
    double FrameDuration() const;

    /// Decodes the next picture into `into`, scaled to its size; false at the end of the stream or on damaged data.
    bool NextFrame(Bitmap& into);

    /// Goes back to the first picture.
    void Rewind();

    void Close();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Engine
