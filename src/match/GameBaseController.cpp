/*
 * Brings the application up in stages and relays its life cycle as static events. OnCreate starts
 * the framework; OnStart then waits separately for a connection, which starts the backend and
 * analytics, and for the remote settings, which lead to MarkInitialized and OnInitialized. The
 * progress flags are global, so static callers can start the framework or wait for it without an
 * instance. Pause and focus are held back until the first fixed update has passed.
 */
#include "match/GameBaseController.h"

#include "backend/OrvGm.h"
#include "backend/progress/PlayerProgressController.h"
#include "backend/tuning/OrvGmLiveTune.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "data/config/OrvRemoteSettingsProvider.h"
#include "data/stats/OrvGmPlayerStats.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "framework/CoroutineController.h"
#include "services/InternetConnectionController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/FacebookController.h"
#include "services/consent/CommonUiController.h"
#include "services/consent/ZubGmIDFAController.h"
#include "services/purchases/IapController.h"
#include "services/push/PushNotificationController.h"
#include "services/rating/RateUsController.h"
#include "ui/navigation/Nav.h"

namespace Orvanta {

using namespace Engine;

namespace {

constexpr int TargetFrameRate = 60;

/// Added to a quality setting so that the lowest is half of the highest.
constexpr int QualityOffset = 8;

// IsStarted lets StartFramework run once; IsInitialized does the same for the Initialized event.
struct Progress {
    bool IsStarted = false;
    bool IsInitialized = false;
};

} // namespace

bool GameBaseController::IsInitialized() {
    return Global<Progress>().IsInitialized;
}

void GameBaseController::DoAfterInitialized(std::function<void()> action) {
    // The subscription has no owner to end it, so an action that uses an object should be wrapped
    // in WhileAlive, as OnStart does.
    if (IsInitialized())
        action();
    else
        Initialized.SubscribeOnce(nullptr, [action = std::move(action)](bool) { action(); });
}

void GameBaseController::MarkInitialized() {
    // The flag is set before the event is raised, so an action queued by a listener runs at once
    // instead of waiting for an event that will not come again.
    if (!std::exchange(Global<Progress>().IsInitialized, true))
        Initialized.Raise(true);
}

void GameBaseController::StartFramework() {
    if (std::exchange(Global<Progress>().IsStarted, true))
        return;
    // The order matters: the configuration's remote settings ask for the connection as they are built, and the
    // modules load the stats, which loads the player.
    InternetConnectionController::Initialize();
    OrvGmPlayerStats::DoAfterInitialized([] { Game::PlayerData::Instance().Load(); });
    // Called only so that the configuration is built at this point; the result is not used.
    Game::GameConfig::Instance();
    OrvGm::CreateModules();
}

void GameBaseController::OnCreate() {
    // The type name is cut at its colons and the last part kept, so "A::B" logs as "B".
    _log.SetComponentName(Text::Split(Text::TypeName(typeid(*this)), ':').back());
    CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this] {
        _firstFrame = false;
        Log::Error("First frame finished!");
    }));
    Time::SetTargetFrameRate(TargetFrameRate);
    _localizationParams = Owner().Get<Game::LocalizationParamsManager>();

    StartFramework();
    OrvGm::LiveTune().QualitySettingsApplied.Subscribe(this, &GameBaseController::OnQualitySettingsApplied);
}

void GameBaseController::OnStart() {
    Game::PlayerProgressController::Instance().Initialize();
    InternetConnectionController::DoAfterConnectionAvailable(OnConnectionAvailable);
    OrvGm::RemoteSettings().DoAfterInitialized(MarkInitialized);
    // If the remote settings were ready at once, the flag is already set and OnInitialized runs
    // here; otherwise it waits for the event.
    DoAfterInitialized(WhileAlive(this, [this] { OnInitialized(); }));
}

void GameBaseController::OnConnectionAvailable() {
    // Subscription mode leaves out only the backend; the services below start either way, after
    // the next fixed update.
    if (!Game::GameConfig::Instance().IsSubscriptionModeActive())
        OrvGm::Initialize();
    CoroutineController::DoAfterFixedUpdate([] {
        FacebookController::Initialize();
        Game::AnalyticsController::Instance().Initialize();
    });
}

void GameBaseController::OnInitialized() {
    IapController::Instance().Initialize();
    RateUsController::Instance().Initialize();
    PushNotificationController::Instance().Initialize();
    ZubGmIDFAController::Initialize();
    Game::CommonUiController::Initialize();
    if (Game::GameConfig::Instance().IdfaAuthenticationOnInitialize.Value())
        ZubGmIDFAController::TryToInitiateAuthorization(true, true, {});
    // A client exactly at the minimum version passes; only an older one gets the popup.
    if (Game::GameConfig::Instance().RemoteGameSettings.MinClientVersion > OrvGameConfig::ClientVersion()) {
        _log.Warning("Min Client Version requirement does NOT satisfied!");
        if (const Ref<PopupManager> popups = Nav::Popup())
            popups->Register("UpdateRequiredPopup", NavigationType::Stack);
    }
}

void GameBaseController::OnQualitySettingsApplied(int qualitySetting) {
    const int quality = Math::Clamp(qualitySetting, OrvGmLiveTune::MinQuality, OrvGmLiveTune::MaxQuality);
    // Quality 1 gives (1 + 8) / (10 + 8) = 0.5, quality 5 about 0.72 and quality 10 gives 1. The
    // factor applies to the initial size, so repeated changes do not add up.
    const float multiplier = static_cast<float>(quality + QualityOffset) / (OrvGmLiveTune::MaxQuality + QualityOffset);
    const OrvGmLiveTune& liveTune = OrvGm::LiveTune();
    Screen::SetResolution({Math::RoundToInt(multiplier * static_cast<float>(liveTune.InitialWidth())),
                           Math::RoundToInt(multiplier * static_cast<float>(liveTune.InitialHeight()))});
}

void GameBaseController::OnDestroy() {
    OrvGm::LiveTune().QualitySettingsApplied.Unsubscribe(this, &GameBaseController::OnQualitySettingsApplied);
}

void GameBaseController::OnApplicationPause(bool paused) {
    // The time is stored even during the first frame, when the event itself is held back.
    if (paused)
        OrvPlayerData::SetLastActiveAt(DateTime::UtcNow());
    if (_firstFrame)
        _log.Debug("On first frame. Will not fire Pause event.");
    else
        PauseStateChanged.Raise(paused);
}

void GameBaseController::OnApplicationFocus(bool hasFocus) {
    if (_firstFrame)
        _log.Debug("On first frame. Will not fire Focus event.");
    else
        FocusStateChanged.Raise(hasFocus);
}

void GameBaseController::OnApplicationQuit() {
    // Stored before the event, so that listeners run with the time already set.
    OrvPlayerData::SetLastActiveAt(DateTime::UtcNow());
    ApplicationQuit.Raise();
}

} // namespace Orvanta
