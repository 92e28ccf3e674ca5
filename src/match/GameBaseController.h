#pragma once

#include "framework/OrvLog.h"
#include "framework/SingletonBehaviour.h"
#include "ui/localisation/LocalizationParamsManager.h"

#include <functional>

namespace Orvanta {

/// The application's base: starts the framework's services in their order, says when the remote settings are in place,
/// and relays pause, focus and quit. The game's controller derives from it.
class GameBaseController : public SingletonBehaviour<GameBaseController> {
public:
    /// For developers; nothing sets them in a normal run.
    struct DebugSwitches {
        bool SimulateFirstSession = false;
        bool SimulateDeeplink = false;
        int SimulatePlatform = 0; ///< The platform id of a device that is neither an iPhone nor Android.
    };

    static inline Engine::StaticEvent<bool> Initialized;       ///< Raised once, with true.
    static inline Engine::StaticEvent<bool> PauseStateChanged; ///< True when paused.
    static inline Engine::StaticEvent<bool> FocusStateChanged; ///< True when focus was gained.
    static inline Engine::StaticEvent<> ApplicationQuit;

    static DebugSwitches& Switches() { return Engine::Global<DebugSwitches>(); }

    /// Starts the connectivity poll, the configuration and the backend client, and loads the player; once. Creation
    /// does this, but it must come before anything reads the configuration, which would otherwise take itself to be
    /// offline.
    static void StartFramework();

    /// The remote settings have arrived, or have been given up on.
    static bool IsInitialized();

    /// Runs the action once the application is initialised: at once, if it is.
    static void DoAfterInitialized(std::function<void()> action);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    /// Scales the resolution from half (1) to full (10).
    virtual void OnQualitySettingsApplied(int qualitySetting);

    /// The parameters that views set for the terms they translate; a component of the same object.
    Game::LocalizationParamsManager& LocalizationParamsManager() const { return *_localizationParams; }

protected:
    OrvLog _log{"GameBaseController", DebugLevels::Info}; ///< Takes the actual class's name at creation.

private:
    static void MarkInitialized();
    static void OnConnectionAvailable();
    void OnInitialized();

    bool _firstFrame = true; ///< Pause and focus are not relayed during the first physics step's time.
    Engine::Ref<Game::LocalizationParamsManager> _localizationParams;
};

} // namespace Orvanta
