/*
 * Plays voices on SDL_mixer channels, from samples synthesised when a clip is first started.
 * `Start` takes a free channel and notes the voice in `_lastVoices`, through which the other calls
 * find the channel again. Without a device no voice is ever noted, so those calls do nothing.
 * `Limit` works on the finished mix of all channels.
 */
#include "engine/audio/MixerOutput.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr int Stereo = 2;
constexpr int BufferFrames = 512;

/// Long enough not to click, too short to hear as a fade.
constexpr int StopFadeMilliseconds = 40;

/// Bends the peaks of a crowded mix below full scale instead of letting them clip.
void Limit(void* /*context*/, Uint8* bytes, int byteCount) {
    // A sample of 1.0 is 0.2 over the knee and becomes 0.8 + 0.18 * tanh(1.11), about 0.945.
    // However loud the mix, the result does not pass 0.98.
    constexpr float knee = 0.8f;
    constexpr float headroom = 0.98f - knee;
    for (float& sample : std::span(reinterpret_cast<float*>(bytes), static_cast<size_t>(byteCount) / sizeof(float))) {
        if (const float excess = std::abs(sample) - knee; excess > 0)
            sample = std::copysign(knee + headroom * std::tanh(excess / headroom), sample);
    }
}

/// Opens the default device. The sound libraries print pages of complaints when there is none, which is no error here,
/// so standard error is shut meanwhile.
bool OpenDevice() {
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    // Allowing no changes makes SDL convert for the device, so `Limit` and `Samples` can count on
    // stereo floats at the clips' rate.
    constexpr int noFormatChanges = 0;
    const bool isOpen =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_F32SYS, Stereo, BufferFrames, nullptr, noFormatChanges) == 0;
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return isOpen;
}

// Panning only lowers the far side: a pan of 0.7 gives the left 0.3 * 255, cut to 76, while the
// right's 1.7 is clamped to the full 255.
void Apply(int channel, VoiceMix mix) {
    const auto level = [](float share) { return static_cast<Uint8>(Math::Clamp01(share) * SDL_MAX_UINT8); };
    Mix_Volume(channel, Math::RoundToInt(Math::Clamp01(mix.Gain) * MIX_MAX_VOLUME));
    Mix_SetPanning(channel, level(1 - mix.Pan), level(1 + mix.Pan));
}

} // namespace

/// A clip, synthesised in the mixer's format.
class MixerOutput::Samples {
public:
    explicit Samples(const AudioClip& clip) : _values(clip.FrameCount() * Stereo) {
        if (clip.IsStereo) {
            clip.Synthesise(_values);
        } else {
            std::vector<float> mono(clip.FrameCount());
            clip.Synthesise(mono);
            // Each mono sample fills two places: 0 and 1 both take sample 0.
            for (size_t i = 0; i < _values.size(); ++i)
                _values[i] = mono[i / Stereo];
        }
        // The mixer plays straight from `_values` without a copy, so the buffer must not be
        // resized and must outlive the chunk. Being declared first, it is destroyed last.
        _chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(_values.data()),
                                       static_cast<Uint32>(_values.size() * sizeof(float))));
    }

    Mix_Chunk* Chunk() const { return _chunk.get(); }

private:
    std::vector<float> _values;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> _chunk{nullptr, Mix_FreeChunk};
};

MixerOutput::MixerOutput() : _hasDevice(OpenDevice()) {
    if (!_hasDevice) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    Mix_AllocateChannels(ChannelCount);
    Mix_SetPostMix(Limit, nullptr);
}

MixerOutput::~MixerOutput() {
    // The chunks must be freed while the mixer is still open; left to the destruction of the
    // members, they would go after it had closed.
    _samples.clear();
    if (_hasDevice)
        Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::Start(VoiceId voice, const AudioClip& clip, bool loops, VoiceMix mix) {
    constexpr int anyChannel = -1;
    // This is also -1 when all channels are busy. The sound is then dropped, though `Audio` goes
    // on reckoning with its voice.
    const int channel = _hasDevice ? Mix_GroupAvailable(anyChannel) : -1;
    if (channel < 0)
        return;
    std::unique_ptr<Samples>& samples = _samples[&clip];
    if (!samples)
        samples = std::make_unique<Samples>(clip);
    // Overwriting the channel's former voice keeps late calls for that one from touching the new
    // sound.
    _lastVoices.at(static_cast<size_t>(channel)) = voice;
    Apply(channel, mix);
    Mix_PlayChannel(channel, samples->Chunk(), loops ? -1 : 0);
}

void MixerOutput::SetMix(VoiceId voice, VoiceMix mix) {
    if (const std::optional<int> channel = ChannelOf(voice))
        Apply(*channel, mix);
}

void MixerOutput::SetPaused(VoiceId voice, bool paused) {
    if (const std::optional<int> channel = ChannelOf(voice))
        paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void MixerOutput::Stop(VoiceId voice) {
    const std::optional<int> channel = ChannelOf(voice);
    // The mixer fades neither a paused channel nor a silent one.
    if (channel && (Mix_Paused(*channel) != 0 || Mix_FadeOutChannel(*channel, StopFadeMilliseconds) == 0))
        Mix_HaltChannel(*channel);
}

std::optional<int> MixerOutput::ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(_lastVoices, voice);
    // Channels not used yet hold `None`, so a search for it would find one of them.
    if (voice == VoiceId::None || found == _lastVoices.end())
        return std::nullopt;
    return static_cast<int>(found - _lastVoices.begin());
}

} // namespace Engine
