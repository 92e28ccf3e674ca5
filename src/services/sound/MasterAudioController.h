#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Playlist.h"
#include "engine/core/Math.h"
#include "framework/SerializableDictionary.h"
#include "framework/SingletonBehaviour.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

class CharacterBehaviour;
enum class CharacterStates;

/// Who has muted the game: itself, or a full-screen ad.
enum class MuteSource { Self, Ad };

/// The one place where the game's events become sound.
class MasterAudioController : public Orvanta::SingletonBehaviour<MasterAudioController> {
public:
    /// A clip and the playlist that plays it.
    struct MusicPack {
        std::string Controller;
        std::string Music;
    };

    /// "MainMenu", "InGame" and "StadiumAmbiance", each with a clip of its own name.
    SerializableDictionary<std::string, Engine::Ref<Engine::Playlist>> PlayListControllers;
    SerializableDictionary<std::string, Engine::VoiceId> SoundResults; ///< The last play, of the button's click only.
    Game::MuteSource MuteSource = Game::MuteSource::Self;
    /// What a panel plays when the sound comes back on.
    std::map<std::string, std::vector<MusicPack>> PanelMusics{
        {"InGamePanel", {{"InGame", "InGame"}, {"StadiumAmbiance", "StadiumAmbiance"}}}};

    void Initialize();
    void Dispose() {
        _subscriptions.reset();
        _matchSubscriptions.reset();
    }

    static Engine::VoiceId PlaySound(const std::string& key);
    static void PlaySound3DOnTransform(const Engine::Component& source, const std::string& key);
    static void StopSound(const std::string& key);

    /// Plays it `times` times, about `iterationDelay` apart; `randOffset` is the range by which that may be off.
    static void PlaySoundIterative(const std::string& key, int times, float iterationDelay, Engine::Vec2 randOffset,
                                   float maxDuration);

    /// Only the stadium's ambience plays while music is off in the configuration.
    void PlayMusic(const std::string& playListKey, const std::string& audioKey);
    void PlayPanelMusicAndAmbiances();
    void SetPlaylistVolume(const std::string& key, float value);

    /// Both act only for the source that owns the mute. Nothing unmutes while the player has the sound off.
    void MuteSoundEffectsAndMusic(Game::MuteSource source);
    void UnmuteSoundEffectsAndMusic(Game::MuteSource source);

    static void OnLose() { PlaySound("Lose"); }

protected:
    void OnCreate() override;

private:
    /// Subscribes until `Dispose`. The handler takes all of the event's arguments, or none.
    template <class... Args, class Handler>
    void On(Engine::Event<Args...>& event, Handler handler) {
        if constexpr (std::invocable<Handler, Args...>)
            event.Subscribe(_subscriptions.get(), handler);
        else
            event.Subscribe(_subscriptions.get(), [handler](Args...) { handler(); });
    }

    template <class... Args>
    void PlayOn(Engine::Event<Args...>& event, const char* key) {
        On(event, [key] { PlaySound(key); });
    }

    void ListenToMutes();
    void ListenToViews();
    void ListenToShopAndRewards();
    void ListenToMatch();
    void ListenToCoinRush();

    void SetMuted(bool muted);
    void EndAdMute();
    void OnPanelOpened(const std::string& contentType);
    void OnButtonClicked();
    void OnMatchStarted();
    static void OnKickOff();
    static void OnStateChanged(CharacterBehaviour& character, CharacterStates state);

    /// These own the subscriptions, which so end together.
    std::unique_ptr<Engine::Object> _subscriptions;
    std::unique_ptr<Engine::Object> _matchSubscriptions;
};

} // namespace Game
