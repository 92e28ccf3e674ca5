/*
 * Plays one looping clip at a time through the `AudioOutput` service, under ids drawn from the
 * same counter in `Audio` as those of effects, so that the two never clash.
 */
#include "engine/audio/Playlist.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace Engine {

void Playlist::Play(const std::string& clipName) {
    const auto clip = _clips.find(clipName);
    if (clip == _clips.end()) {
        Log::Error("The playlist has no clip " + clipName);
        return;
    }
    // The old voice must end while `_voice` still holds its id.
    Stop();
    _state = States::Playing;
    _voice = Audio::Instance().NewVoiceId();
    Service<AudioOutput>().Start(_voice, clip->second, true, Mix());
    Audio::Instance().PlaylistStarted.Raise(clipName, Mix().Gain > 0);
}

void Playlist::Pause() {
    if (!IsPlaying())
        return;
    _state = States::Paused;
    Service<AudioOutput>().SetPaused(_voice, true);
}

void Playlist::Stop() {
    _state = States::Stopped;
    // Leaving `None` behind lets `Remix` run on a stopped playlist without reaching a voice.
    Service<AudioOutput>().Stop(std::exchange(_voice, VoiceId::None));
}

void Playlist::SetVolume(float volume) {
    _volume = volume;
    Remix();
}

VoiceMix Playlist::Mix() const {
    const Audio& audio = Audio::Instance();
    return {.Gain = audio.PlaylistsMuted() ? 0.0f : _volume * audio.MasterVolume()};
}

void Playlist::Remix() const {
    Service<AudioOutput>().SetMix(_voice, Mix());
}

} // namespace Engine
