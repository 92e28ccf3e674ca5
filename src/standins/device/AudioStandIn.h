#pragma once

#include "engine/audio/Audio.h"
#include "standins/StandIn.h"

namespace StandIns {

/// The driver's loudspeaker: silent, but the journal shows what would have been heard.
class AudioStandIn final : public Engine::AudioOutput, public StandIn {
public:
    explicit AudioStandIn(Environment& environment) : StandIn(environment, "audio") {
        Engine::Audio& audio = Engine::Audio::Instance();
        audio.GroupPlayed.Subscribe(this, std::bind_front(&AudioStandIn::Note, this, "play"));
        audio.PlaylistStarted.Subscribe(this, std::bind_front(&AudioStandIn::Note, this, "playlist"));
    }

private:
    void Note(std::string_view call, const std::string& name, bool audible) {
        Record(call, name, Engine::Json::Object({{"audible", audible}}));
    }
};

} // namespace StandIns
