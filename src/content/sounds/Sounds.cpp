/*
 * Registers every sound group and playlist with the audio manager when AddTo is called.
 */
#include "content/sounds/Sounds.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "services/sound/MasterAudioController.h"

namespace Game::Sounds {
using namespace Engine;

SoundGroup Group(std::string name, float seconds, float loudness, const Synth::Recipe& recipe, int variations) {
    SoundGroup group{.Name = std::move(name)};
    // The variation's number decides its noise and tuning, so the first, number 0, has the
    // recipe's own pitch.
    for (int variation = 0; variation < variations; ++variation)
        group.Variations.push_back(Synth::Clip(seconds, loudness, recipe, variation));
    return group;
}

void AddTo(SceneObject& systems) {
    Audio& audio = Audio::Instance();
    // The loop takes each vector by value because the elements of an initializer list are const,
    // and the groups could not be moved out of them.
    for (std::vector<SoundGroup> groups : {MenuSounds(), MatchSounds()}) {
        for (SoundGroup& group : groups)
            audio.AddGroup(std::move(group));
    }

    auto& controller = systems.Add<MasterAudioController>();
    // The name serves both as the clip's name and as the controller's key. The controller only
    // gets a pointer, so the playlist has to outlive its use there.
    const auto addPlaylist = [&](const std::string& name, AudioClip clip) {
        Playlist& playlist = audio.AddPlaylist();
        playlist.AddClip(name, std::move(clip));
        controller.PlayListControllers.Add(name, &playlist);
    };
    addPlaylist("MainMenu", MenuMusic());
    addPlaylist("InGame", MatchMusic());
    addPlaylist("StadiumAmbiance", StadiumAmbiance());
}

} // namespace Game::Sounds
