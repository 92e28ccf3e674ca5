#pragma once

#include "data/config/RemoteVariable.h"
#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace Orvanta {

enum class IDFAAuthorizationStatus { NotNecessary = -1, NotDetermined, Restricted, Denied, Authorized };

/// The one way in which the game asks for the player's consent to tracking, at the start and after every match.
// TODO: the platform's consent prompt and the game's own pre-prompt, for phones that ask
class ZubGmIDFAController {
public:
    static inline Engine::StaticEvent<Orvanta::IDFAAuthorizationStatus> AuthorizationStatusChanged;
    static inline Engine::StaticEvent<bool, bool> IDFACustomUiAuthorizationInitiated;      ///< At start; is initial.
    static inline Engine::StaticEvent<bool, bool, int> IDFANativeUiAuthorizationInitiated; ///< And the try count.

    /// Creates the remote settings; before any request.
    static void Initialize();

    /// Asks where the platform wants it, then runs `callback`; where it does not, runs it at once.
    static void TryToInitiateAuthorization(bool overrideInterval, bool atStart, std::function<void()> callback);

    static bool IsAuthorizationNeeded();

    /// The request, with the game's own pre-prompt first when the remote settings want it.
    static void TriggerRequestAuthorization(bool atStart, bool isInitial);

    /// The platform's request, once a device and only while it is switched on.
    static void RequestAuthorization(bool atStart, bool isInitial);

    /// Runs the waiting continuation, once.
    static void ExecuteCallback();

    static Orvanta::IDFAAuthorizationStatus IDFAAuthorizationStatus() {
        return Orvanta::IDFAAuthorizationStatus::NotNecessary;
    }

    static bool IDFAAuthorizationRequested();
    static void SetIDFAAuthorizationRequested(bool requested);
    static bool IDFAAuthorizationInGameInitialShown();
    static void SetIDFAAuthorizationInGameInitialShown(bool shown);
    static int IDFAAuthorizationTotalTryCount();
    static void SetIDFAAuthorizationTotalTryCount(int count);

private:
    struct Settings {
        RemoteInt Interval{"idfaAuthorizationInterval", 3};
        RemoteInt InitialThreshold{"idfaAuthorizationInitialThreshold", 1};
        RemoteBool Enabled{"idfaAuthorizationEnabled", true};
        RemoteBool WithCustomUi{"idfaAuthorizationWithCustomUi", false};
    };

    static Settings& RemoteSettings();
};

} // namespace Orvanta
