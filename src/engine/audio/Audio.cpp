/*
 * Starts, tracks and ends sound effects, and tells the `AudioOutput` service what should be heard.
 * `Play` and `PlayAt` meet in `Start`, which picks a variation, reckons its mix and records a
 * voice under a new id that the output shares. A job in the effects phase drops voices whose time
 * is up and sends on mixes that changed. Voices point at entries of `_groups`, which a map keeps
 * in place as others are added.
 */
#include "engine/audio/Audio.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <limits>
#include <ranges>

namespace Engine {
namespace {

/// How far to one side a sound at a right angle is heard; all the way would be tiring on headphones.
constexpr float WidestPan = 0.7f;

/// A group asked for again this soon is heard once: the same sound started twice at once is only louder and harsher,
/// as when several players touch the ball in one step.
constexpr double RetriggerSeconds = 0.03;

} // namespace

Audio::Audio() {
    FrameLoop::Add(Phase::Effects, [this] {
        std::erase_if(_voices, [](const Voice& voice) { return Time::RealTime() >= voice.EndTime; });
        RemixVoices();
    });
}

void Audio::AddGroup(SoundGroup group) {
    // Copied because `group` is moved from even when the name is taken, and the message still
    // needs it.
    const std::string name = group.Name;
    if (group.Variations.empty() || !_groups.emplace(name, Group{std::move(group)}).second)
        throw std::invalid_argument("The sound group " + name + " is empty or already there");
}

VoiceId Audio::Play(const std::string& group) {
    return Start(group, nullptr);
}

VoiceId Audio::PlayAt(const std::string& group, const SceneObject& source) {
    return Start(group, &source);
}

VoiceId Audio::Start(const std::string& name, const SceneObject* source) {
    const auto found = _groups.find(name);
    if (found == _groups.end()) {
        Log::Error("There is no sound group " + name);
        return VoiceId::None;
    }
    Group& group = found->second;
    // The search runs from the back, where the newest voice is. Asked again 0.02 s after that one
    // started, the group returns its id; after 0.05 s it goes on to start another.
    const auto newest = std::ranges::find(_voices | std::views::reverse, &group, &Voice::Of);
    if (newest != _voices.rend() && Time::RealTime() - newest->StartTime < RetriggerSeconds) {
        GroupPlayed.Raise(name, newest->Mix.Gain > 0);
        return newest->Id;
    }
    // A `MaxVoices` below 1 counts as 1. With 4 allowed and 4 playing, the first one found, which
    // is the oldest, ends before the fifth starts.
    if (std::ranges::count(_voices, &group, &Voice::Of) >= std::max(group.MaxVoices, 1)) {
        const VoiceId oldest = std::ranges::find(_voices, &group, &Voice::Of)->Id;
        StopWhere([oldest](const Voice& voice) { return voice.Id == oldest; });
    }

    const AudioClip& clip = PickVariation(group);
    // A loop gets an infinite end time, which the job in the constructor never finds reached.
    const double seconds = group.Loops ? std::numeric_limits<double>::infinity() : clip.Seconds;
    Voice voice{NewVoiceId(), &group, Time::RealTime(), Time::RealTime() + seconds, source};
    voice.Mix = MixOf(voice);
    _voices.push_back(voice);
    Service<AudioOutput>().Start(voice.Id, clip, group.Loops, voice.Mix);
    GroupPlayed.Raise(name, voice.Mix.Gain > 0);
    return voice.Id;
}

// Steps on from the last variation by at least 1 and wraps round: from 2 of three, a step of 1
// gives 0 and a step of 2 gives 1.
const AudioClip& Audio::PickVariation(Group& group) {
    const int count = static_cast<int>(group.Variations.size());
    group.LastVariation = (group.LastVariation + _random.Range(1, count)) % count;
    return group.Variations[static_cast<size_t>(group.LastVariation)];
}

bool Audio::IsPlaying(const std::string& group) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.Of->Name == group; });
}

void Audio::Stop(const std::string& group) {
    StopWhere([&](const Voice& voice) { return voice.Of->Name == group; });
}

void Audio::StopBus(const std::string& bus) {
    StopWhere([&](const Voice& voice) { return voice.Of->Bus == bus; });
}

void Audio::StopWhere(const std::function<bool(const Voice&)>& condition) {
    // The output is told before the erase, which takes the ids away.
    for (const Voice& voice : _voices) {
        if (condition(voice))
            Service<AudioOutput>().Stop(voice.Id);
    }
    std::erase_if(_voices, condition);
}

void Audio::PauseAllPlaylists() {
    for (Playlist& playlist : _playlists)
        playlist.Pause();
}

void Audio::SetGroupMuted(const std::string& group, bool muted) {
    if (const auto found = _groups.find(group); found != _groups.end())
        found->second.Muted = muted;
    RemixAll();
}

void Audio::SetAllGroupsMuted(bool muted) {
    _allGroupsMuted = muted;
    RemixAll();
}

void Audio::SetPlaylistsMuted(bool muted) {
    _playlistsMuted = muted;
    RemixAll();
}

void Audio::SetMasterVolume(float volume) {
    _masterVolume = Math::Clamp01(volume);
    RemixAll();
}

VoiceMix Audio::MixOf(const Voice& voice) const {
    // Starting from the last mix lets a voice keep its pan once its source is gone. A source 45
    // degrees to the right gives about 0.71 * 0.7 = 0.5.
    VoiceMix mix = voice.Mix;
    mix.Gain = _allGroupsMuted || voice.Of->Muted ? 0.0f : voice.Of->Volume * _masterVolume;
    if (voice.Source && _listener) {
        const Vec3 direction = Math::Normalized(voice.Source->Position() - _listener->Position());
        mix.Pan = glm::dot(direction, _listener->Right()) * WidestPan;
    }
    return mix;
}

void Audio::RemixVoices() {
    for (Voice& voice : _voices) {
        const VoiceMix mix = MixOf(voice);
        // The exchange stores the new mix and gives back the old, so the output hears only of
        // changes.
        if (std::exchange(voice.Mix, mix) != mix)
            Service<AudioOutput>().SetMix(voice.Id, mix);
    }
}

// At once rather than with the next frame: a mute often comes with a pause, after which there is none.
void Audio::RemixAll() {
    RemixVoices();
    for (const Playlist& playlist : _playlists)
        playlist.Remix();
}

} // namespace Engine
