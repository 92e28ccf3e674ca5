#pragma once

#include "content/sounds/Synth.h"
#include "engine/audio/SoundGroup.h"

#include <vector>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Game::Sounds {

/// Levels for `Synth::Clip`.
inline constexpr float Quiet = 0.05f;
inline constexpr float Plain = 0.09f;
inline constexpr float Loud = 0.13f;

/// A group of that many variations on one recipe.
Engine::SoundGroup Group(std::string name, float seconds, float loudness, const Synth::Recipe& recipe,
                         int variations = 1);

std::vector<Engine::SoundGroup> MenuSounds();
std::vector<Engine::SoundGroup> MatchSounds();
Engine::AudioClip StadiumAmbiance();
Engine::AudioClip MenuMusic();
Engine::AudioClip MatchMusic();

/// Hands all of them to the audio manager, and adds the controller that plays them.
void AddTo(Engine::SceneObject& systems);

} // namespace Game::Sounds
