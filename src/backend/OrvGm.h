#pragma once

#include "backend/OrvGmGameSettings.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Orvanta {

class OrvGmCrossPromotion;
class OrvGmLeaderboard;
class OrvGmLiveTune;
class OrvGmPlayerProgress;
class OrvGmPlayerStats;
class OrvGmReporting;
class OrvGmRewards;
class OrvRemoteSettingsProvider;

/// The client of the backend, the game master: the one handshake of a launch, what it brought, and the modules that
/// build on it. The wire protocol is in docs/backend.md.
class OrvGm {
public:
    /// `parameters` is the whole reply of the handshake, in which each reader looks up its own member.
    using HandshakeAction = std::function<void(const Engine::Json& parameters, const OrvGmGameSettings& gameSettings)>;

    /// Real seconds between a failed request and its repeat, and that most requests wait for their reply.
    static constexpr float RetrySeconds = 10.0f;
    static constexpr float TimeoutSeconds = 10.0f;

    static inline Engine::StaticEvent<const Engine::Json&, const OrvGmGameSettings&> Initialized; ///< Once a run.
    static inline Engine::StaticEvent<> InitializationFailed; ///< After each failed attempt.

    /// Creates the modules, in the order in which they then hear of the handshake.
    static void CreateModules();

    /// Starts the handshake, which repeats itself until it succeeds.
    static void Initialize();

    static bool IsInitialized() { return PlayerId() != 0; }

    /// Runs the action once the handshake has succeeded: at once, if it has.
    static void DoAfterInitialized(std::function<void()> action);
    static void DoAfterInitialized(HandshakeAction action);

    /// 0 until the handshake has succeeded.
    static std::int64_t PlayerId();

    /// Why the handshake refuses a reply whose envelope says it succeeded, naming the member; empty when it takes it.
    static std::string WhyRefused(const Engine::Json& reply);

    /// The server's clock, in UTC; the device's until the handshake has told the difference.
    static Engine::DateTime ServerTimeNow();

    /// The base address of the tracker's endpoints.
    static std::string OrvGmTrackerUrl();

    /// Waits until the predicate holds, for at most `timeout` seconds of game time.
    static Engine::Wait WaitUntilWithTimeout(float timeout, std::function<bool()> predicate);

    /// Created on first use, which may be before the modules.
    static OrvRemoteSettingsProvider& RemoteSettings();

    static OrvGmReporting& Reporting();
    static OrvGmLiveTune& LiveTune();
    static OrvGmPlayerStats& RemoteStats();
    static OrvGmCrossPromotion& CrossPromotion();
    static OrvGmPlayerProgress& PlayerProgress();
    static OrvGmLeaderboard& Leaderboard();
    static OrvGmRewards& Rewards();

private:
    struct Session {
        std::int64_t PlayerId = 0;
        bool FailedOnce = false;
        bool ToldRefusal = false; ///< Standard error has heard why a reply was refused.
        Engine::Json Parameters;
        OrvGmGameSettings GameSettings;
        Engine::TimeSpan ServerClientTimeDiff; ///< The device's clock minus the server's.
    };

    static Engine::Routine InitializeRoutine();
    static void OnInitializationSucceeded(const Engine::Json& reply, const Engine::Json& gameSettings,
                                          bool sentAdvertisingId);
    static void OnInitializationFailed();
    static void SetServerTime(Engine::DateTime serverTime);
};

} // namespace Orvanta
