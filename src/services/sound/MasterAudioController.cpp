/*
 * Sets up the game's audio once the game is initialized and holds the play, stop, volume and mute
 * helpers that the event handlers use. Muting is governed by the shared field `MuteSource`: a
 * request counts only if it comes from the source the field names. A full-screen ad takes the
 * field over while it runs, so pause, focus and setting changes cannot bring the sound back during
 * it. Unmuting also needs the player's own sound setting to be on.
 */
#include "services/sound/MasterAudioController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "framework/CoroutineController.h"
#include "match/GameController.h"
#include "services/ads/OrvAd.h"
#include "ui/navigation/Nav.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {
const OrvLog Logger{"MasterAudioController", DebugLevels::Info};
}

void MasterAudioController::OnCreate() {
    GameBaseController::DoAfterInitialized(WhileAlive(this, [this] { Initialize(); }));
    const std::vector<MusicPack> mainMenu = {{"MainMenu", "MainMenu"}};
    // `PlayPanelMusicAndAmbiances` looks the active panel up here. Both main menu panels share the
    // same music.
    PanelMusics["MainMenuPanel"] = mainMenu;
    PanelMusics["NewUpgradeSystemMainMenuPanel"] = mainMenu;
}

void MasterAudioController::Initialize() {
    const GameConfig& config = GameConfig::Instance();
    // With both switched off nothing is subscribed at all. With one of them on every listener is
    // set up, and the play helpers check their own switch.
    if (!config.SoundsEnabled && !config.MusicEnabled)
        return;
    _subscriptions = std::make_unique<Object>();
    SetPlaylistVolume("MainMenu", config.MainMenuMusicVolume);
    SetPlaylistVolume("InGame", config.InGameMusicVolume);
    SetPlaylistVolume("StadiumAmbiance", config.StadiumAmbianceVolume);
    // The listeners react only to changes, so the stored setting has to be applied once here.
    SetMuted(!PlayerData::Instance().Sound());
    ListenToMutes();
    ListenToViews();
    ListenToShopAndRewards();
    ListenToMatch();
    ListenToCoinRush();
}

VoiceId MasterAudioController::PlaySound(const std::string& key) {
    return GameConfig::Instance().SoundsEnabled ? Audio::Instance().Play(key) : VoiceId::None;
}

void MasterAudioController::PlaySound3DOnTransform(const Component& source, const std::string& key) {
    if (GameConfig::Instance().SoundsEnabled)
        Audio::Instance().PlayAt(key, source.Owner());
}

void MasterAudioController::StopSound(const std::string& key) {
    Audio::Instance().Stop(key);
}

// Spreads `times` plays of one sound at uneven moments, none later than `maxDuration`.
void MasterAudioController::PlaySoundIterative(const std::string& key, int times, float iterationDelay, Vec2 randOffset,
                                               float maxDuration) {
    if (!GameConfig::Instance().SoundsEnabled)
        return;
    for (int tick = 0; tick < times; ++tick) {
        // The random part is multiplied by the tick as well, so the spread grows. With a step of
        // 0.1 and offsets from -0.1 to 0.1, tick 0 falls at 0 and tick 5 between 0 and 1 second.
        // Tick 14 could reach 2.8 and is cut to `maxDuration`. Ticks may therefore sound out of
        // order.
        const float delay = (Random::Range(randOffset.x, randOffset.y) + iterationDelay) * static_cast<float>(tick);
        CoroutineController::DoAfterGivenTime(Math::Clamp(delay, 0.0f, maxDuration), [key] {
            // Checked when the tick is due, not when it is scheduled, because the level sound may
            // start in between.
            if (!Audio::Instance().IsPlaying("LevelCompleted"))
                PlaySound(key);
        });
    }
}

void MasterAudioController::PlayMusic(const std::string& playListKey, const std::string& audioKey) {
    // The stadium ambiance does not count as music here and plays even when music is switched off.
    if (GameConfig::Instance().MusicEnabled || audioKey == "StadiumAmbiance")
        PlayListControllers.At(playListKey)->Play(audioKey);
}

void MasterAudioController::PlayPanelMusicAndAmbiances() {
    const Ref<PanelManager> panels = Nav::Panel();
    if (!panels)
        return;
    for (const auto& [contentType, packs] : PanelMusics) {
        // Panels with no entry in `PanelMusics` get nothing from this method.
        if (!panels->CompareActiveContentType(contentType))
            continue;
        for (const MusicPack& pack : packs)
            PlayMusic(pack.Controller, pack.Music);
    }
}

void MasterAudioController::SetPlaylistVolume(const std::string& key, float value) {
    PlayListControllers.At(key)->SetVolume(value);
}

void MasterAudioController::SetMuted(bool muted) {
    Logger.Debug(muted ? "MUTE" : "UNMUTE");
    Audio::Instance().SetAllGroupsMuted(muted);
    Audio::Instance().SetPlaylistsMuted(muted);
}

// The type is written with its namespace because the plain name would find the field `MuteSource`
// here.
void MasterAudioController::MuteSoundEffectsAndMusic(Game::MuteSource source) {
    if (source == MuteSource)
        SetMuted(true);
}

void MasterAudioController::UnmuteSoundEffectsAndMusic(Game::MuteSource source) {
    // The setting is checked at this point too, so sound switched off during an ad stays off after
    // it.
    if (source == MuteSource && PlayerData::Instance().Sound())
        SetMuted(false);
}

void MasterAudioController::EndAdMute() {
    // The unmute has to come first: once the field is back to `Self`, a request from `Ad` is
    // ignored. For the same reason a second call, when both ad events arrive, unmutes nothing.
    UnmuteSoundEffectsAndMusic(MuteSource::Ad);
    MuteSource = MuteSource::Self;
}

void MasterAudioController::ListenToMutes() {
    // Speaks as `Self`, so it has no effect while an ad holds `MuteSource`.
    const auto setAudible = [this](bool audible) {
        if (audible)
            UnmuteSoundEffectsAndMusic(MuteSource::Self);
        else
            MuteSoundEffectsAndMusic(MuteSource::Self);
    };
    // A change during an ad does not act at once. `EndAdMute` reads the setting when the ad is
    // over.
    On(PlayerData::Stats()["Sound"].Changed, [this, setAudible] {
        setAudible(PlayerData::Instance().Sound());
        PlayPanelMusicAndAmbiances();
    });
    On(GameBaseController::PauseStateChanged, [setAudible](bool paused) {
        Logger.Debug("Caught Pause State Change " + Text::FromBool(paused));
        setAudible(!paused);
    });
    On(GameBaseController::FocusStateChanged, [setAudible](bool hasFocus) {
        Logger.Debug("Caught Focus State Change " + Text::FromBool(hasFocus));
        setAudible(hasFocus);
    });

    // Only formats that cover the game take its sound; the others leave it playing.
    const auto isFullScreen = [](AdFormat format) {
        return format == AdFormat::Interstitial || format == AdFormat::RewardedVideo;
    };
    On(OrvAd::AdStarted, [this, isFullScreen](AdFormat format, const std::string&) {
        if (!isFullScreen(format))
            return;
        Logger.Debug("Mute Music On Ad Started");
        // The ad has to hold the field before it asks for the mute, or the request would be
        // ignored.
        MuteSource = MuteSource::Ad;
        MuteSoundEffectsAndMusic(MuteSource::Ad);
    });
    On(OrvAd::AdFinished, [this, isFullScreen](AdFormat format, const std::string&, AdUserResult) {
        if (!isFullScreen(format))
            return;
        Logger.Debug("Unmute Music On Ad Started");
        EndAdMute();
    });
    // A second way out of the ad's mute, which also works when `AdFinished` has not come.
    On(GameController::Instance()->GameRecoveredAfterAd, [this] {
        Logger.Debug("Unmute Music On Game Recovered After Ad");
        EndAdMute();
    });
}

} // namespace Game
