/*
 * Maps voices to a fixed set of mixer channels and keeps the samples of clips it has played for
 * the next time.
 */
#pragma once

#include "engine/audio/AudioOutput.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace Engine {

/// Plays through SDL2_mixer. Without an audio device it is silent.
class MixerOutput final : public AudioOutput {
public:
    MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;
    ~MixerOutput() override;

    void Start(VoiceId voice, const AudioClip& clip, bool loops, VoiceMix mix) override;
    void SetMix(VoiceId voice, VoiceMix mix) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;

private:
    class Samples;

    static constexpr int ChannelCount = 48;

    std::optional<int> ChannelOf(VoiceId voice) const;

    bool _hasDevice;
    // An id stays after its voice has ended, until the channel is taken again.
    std::array<VoiceId, ChannelCount> _lastVoices{}; ///< By channel.
    // Keyed by address, so a clip must stay in place once it has been played.
    std::map<const AudioClip*, std::unique_ptr<Samples>> _samples;
};

} // namespace Engine
