#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/core/Object.h"

#include <map>
#include <string>

namespace Engine {

/// Loops one of its named clips at a time, for music and ambience. Made by `Audio::AddPlaylist`.
class Playlist : public Object {
public:
    enum class States { Stopped, Playing, Paused };

    void AddClip(const std::string& name, AudioClip clip) { _clips.emplace(name, std::move(clip)); }

    /// Starts that clip from its beginning, in place of whatever played. An unknown name is logged.
    void Play(const std::string& clipName);
    void Pause();
    void Stop();

    States State() const { return _state; }
    bool IsPlaying() const { return _state == States::Playing; }

    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    friend class Audio;

    VoiceMix Mix() const;
    void Remix() const;

    std::map<std::string, AudioClip> _clips;
    States _state = States::Stopped;
    VoiceId _voice = VoiceId::None;
    float _volume = 1.0f;
};

} // namespace Engine
