#pragma once

#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace Engine {

/// A sound effect under the name by which the game asks for it.
struct SoundGroup {
    std::string Name;
    std::vector<AudioClip> Variations; ///< One is picked for each play, never the same twice running.
    float Volume = 1.0f;
    std::string Bus;    ///< Groups on one bus can be stopped together.
    bool Loops = false; ///< Plays until it is stopped.
    int MaxVoices = 4;  ///< One more ends the oldest.
};

} // namespace Engine
