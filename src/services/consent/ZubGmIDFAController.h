#pragma once

#include "data/config/RemoteVariable.h"
#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace Orvanta {

enum class IDFAAuthorizationStatus { NotNecessary = -1, NotDetermined, Restricted, Denied, Authorized };

/// The one way in which the game asks for the player's consent to tracking, at the start and after every match. Where
/// the platform has no consent prompt a request goes straight on; where it has one, the game may first explain the
/// request with a pre-prompt of its own, and the request's continuation waits for the player's answer.
class ZubGmIDFAController {
public:
    static inline Engine::StaticEvent<Orvanta::IDFAAuthorizationStatus> AuthorizationStatusChanged;
    static inline Engine::StaticEvent<bool, bool> IDFACustomUiAuthorizationInitiated;      ///< At start; is initial.
    static inline Engine::StaticEvent<bool, bool, int> IDFANativeUiAuthorizationInitiated; ///< And the try count.

    /// Creates the remote settings; before any request.
    static void Initialize();

    /// Asks where the platform wants it and the settings make it due, then runs `callback`; otherwise runs it at once.
    /// At the start a request is due every time unless `overrideInterval` is off; after a match it is due once the
    /// player has played "idfaAuthorizationInitialThreshold" matches, and then every "idfaAuthorizationInterval"th.
    static void TryToInitiateAuthorization(bool overrideInterval, bool atStart, std::function<void()> callback);

    /// Whether the platform has a consent prompt and the player has not answered it.
    static bool IsAuthorizationNeeded();

    /// The request, with the game's own pre-prompt first when the remote settings want it.
    static void TriggerRequestAuthorization(bool atStart, bool isInitial);

    /// The platform's request, once a device and only while it is switched on.
    static void RequestAuthorization(bool atStart, bool isInitial);

    /// Whether the platform's prompt is waiting for the player.
    static bool IsRequestInProgress();

    /// Runs the waiting continuation, once.
    static void ExecuteCallback();

    /// NotNecessary where the platform has no consent prompt; otherwise the platform's answer so far.
    static Orvanta::IDFAAuthorizationStatus IDFAAuthorizationStatus();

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

    /// Whether a request is due now, and whether it is the first of its kind.
    static bool IsRequestDue(bool overrideInterval, bool atStart, bool& isInitial);
};

} // namespace Orvanta
