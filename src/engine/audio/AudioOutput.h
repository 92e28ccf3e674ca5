#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/device/Service.h"

#include <cstdint>

namespace Engine {

/// Names one playing of a clip. Using one that has ended, or `None`, is harmless.
enum class VoiceId : std::uint64_t { None };

/// How a voice is heard.
struct VoiceMix {
    float Gain = 1.0f;
    float Pan = 0.0f; ///< From -1, left, to 1, right.

    bool operator==(const VoiceMix&) const = default;
};

/// The service that makes `Audio`'s voices audible. This base is silence.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// The clip stays where it is for the rest of the run.
    virtual void Start(VoiceId /*voice*/, const AudioClip& /*clip*/, bool /*loops*/, VoiceMix /*mix*/) {}
    virtual void SetMix(VoiceId /*voice*/, VoiceMix /*mix*/) {}
    virtual void SetPaused(VoiceId /*voice*/, bool /*paused*/) {}
    virtual void Stop(VoiceId /*voice*/) {}
};

} // namespace Engine
