/*
 * Sits between the engine's audio and a real output: voice calls are passed straight on to
 * _speaker, while the journal is fed separately, from the events that Audio raises when a group or
 * a playlist starts.
 */
#pragma once

#include "engine/audio/Audio.h"
#include "standins/StandIn.h"

#include <memory>

namespace StandIns {

/// The driver's loudspeaker: the journal shows what would have been heard, and `speaker`, when there is one, plays it.
class AudioStandIn final : public Engine::AudioOutput, public StandIn {
public:
    // Without a speaker a plain AudioOutput takes its place, so _speaker is not null and the calls
    // below need no check.
    AudioStandIn(Environment& environment, std::unique_ptr<Engine::AudioOutput> speaker)
        : StandIn(environment, "audio"), _speaker(speaker ? std::move(speaker) : std::make_unique<AudioOutput>()) {
        Engine::Audio& audio = Engine::Audio::Instance();
        // The bound word tells the two events apart in the journal; the event itself supplies the
        // name and whether it was audible.
        audio.GroupPlayed.Subscribe(this, std::bind_front(&AudioStandIn::Note, this, "play"));
        audio.PlaylistStarted.Subscribe(this, std::bind_front(&AudioStandIn::Note, this, "playlist"));
    }

    void Start(Engine::VoiceId voice, const Engine::AudioClip& clip, bool loops, Engine::VoiceMix mix) override {
        _speaker->Start(voice, clip, loops, mix);
    }
    void SetMix(Engine::VoiceId voice, Engine::VoiceMix mix) override { _speaker->SetMix(voice, mix); }
    void SetPaused(Engine::VoiceId voice, bool paused) override { _speaker->SetPaused(voice, paused); }
    void Stop(Engine::VoiceId voice) override { _speaker->Stop(voice); }

private:
    void Note(std::string_view call, const std::string& name, bool audible) {
        Record(call, name, Engine::Json::Object({{"audible", audible}}));
    }

    std::unique_ptr<Engine::AudioOutput> _speaker;
};

} // namespace StandIns
