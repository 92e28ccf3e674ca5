#pragma once

#include "engine/audio/Playlist.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// The audio manager: named sound groups, playlists and what mutes them. What is playing is reckoned on the engine's
/// clock, so the game behaves the same with an audio device and without. What is muted plays on, unheard.
class Audio {
public:
    Event<const std::string&, bool> GroupPlayed;     ///< The group's name, and whether it can be heard.
    Event<const std::string&, bool> PlaylistStarted; ///< The clip's name, and whether it can be heard.

    static Audio& Instance() { return Global<Audio>(); }

    /// Use `Instance`.
    Audio();

    /// Throws for a name in use and for a group without variations.
    void AddGroup(SoundGroup group);
    Playlist& AddPlaylist() { return _playlists.emplace_back(); }

    /// `None` for an unknown group, which is logged. A group that started a moment ago gives that voice again.
    VoiceId Play(const std::string& group);

    /// Plays from the side on which the listener has `source`, and follows it while it exists.
    VoiceId PlayAt(const std::string& group, const SceneObject& source);

    bool IsPlaying(const std::string& group) const;
    void Stop(const std::string& group);
    void StopBus(const std::string& bus);
    void PauseAllPlaylists();

    /// These three mutes are independent: a group sounds only while neither of its two is set.
    void SetGroupMuted(const std::string& group, bool muted);
    void SetAllGroupsMuted(bool muted);
    void SetPlaylistsMuted(bool muted);
    bool PlaylistsMuted() const { return _playlistsMuted; }

    /// From 0 to 1, over everything.
    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);

    /// The ears, usually the camera. Without any, everything comes from the middle.
    void SetListener(Ref<const SceneObject> listener) { _listener = listener; }

private:
    friend class Playlist;

    struct Group : SoundGroup {
        bool Muted = false;
        int LastVariation = -1;
    };

    struct Voice {
        VoiceId Id;
        const Group* Of;
        double StartTime; ///< Real time.
        double EndTime;   ///< Real time; infinite for a loop.
        Ref<const SceneObject> Source;
        VoiceMix Mix;
    };

    VoiceId NewVoiceId() { return VoiceId{++_voiceCount}; }
    VoiceId Start(const std::string& name, const SceneObject* source);
    const AudioClip& PickVariation(Group& group);
    VoiceMix MixOf(const Voice& voice) const;
    void StopWhere(const std::function<bool(const Voice&)>& condition);
    void RemixVoices();
    void RemixAll();

    std::map<std::string, Group> _groups;
    std::deque<Playlist> _playlists;
    std::vector<Voice> _voices; ///< Oldest first.
    std::uint64_t _voiceCount = 0;
    RandomGenerator _random;
    Ref<const SceneObject> _listener;
    float _masterVolume = 1.0f;
    bool _allGroupsMuted = false;
    bool _playlistsMuted = false;
};

} // namespace Engine
