#pragma once

#include <cstddef>
#include <functional>
#include <span>

namespace Engine {

/// A sound as a recipe. Its samples are made when it is first heard, so never when there is no audio device.
struct AudioClip {
    static constexpr int SampleRate = 44100;

    float Seconds = 0.0f;
    bool IsStereo = false;

    /// Fills a silent buffer of the clip's length with samples from -1 to 1; left and right alternate in stereo.
    std::function<void(std::span<float> samples)> Synthesise;

    std::size_t FrameCount() const { return static_cast<std::size_t>(Seconds * SampleRate); }
};

} // namespace Engine
