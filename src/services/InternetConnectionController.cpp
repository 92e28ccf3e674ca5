/*
 * Keeps the last known reachability in one global record and polls the network to refresh it,
 * raising events when it changes. The getters read that record and do not ask the network
 * themselves. A ping is a separate check: it runs as its own routine, reports to its callback and
 * leaves the record alone.
 */
#include "services/InternetConnectionController.h"

#include "data/config/Deployment.h"
#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Logger{"InternetConnectionController", DebugLevels::Info};

constexpr float PollSeconds = 1.0f;
constexpr int PingLimitMilliseconds = 100;
constexpr double MillisecondsPerSecond = 1000;

struct Connection {
    bool HasConnection = false;
    NetworkReachability Reachability = NetworkReachability::NotReachable;
};

void ReadReachability() {
    Connection& connection = Global<Connection>();
    const NetworkReachability reachability = Service<Network>().Reachability();
    // The new kind is stored before the events, so listeners already read it from
    // `InternetReachability`, while `HasConnection` still gives the old value during the first
    // event. Going from unreachable to reachable raises `ConnectionSourceChanged(false)`, then
    // `StatusChanged(true)`; a change between two reachable kinds raises only the first.
    if (std::exchange(connection.Reachability, reachability) == reachability)
        return;
    InternetConnectionController::ConnectionSourceChanged.Raise(connection.HasConnection);

    const bool hasConnection = reachability != NetworkReachability::NotReachable;
    if (std::exchange(connection.HasConnection, hasConnection) != hasConnection)
        InternetConnectionController::StatusChanged.Raise(hasConnection);
}

Routine CheckInternetConnectionRoutine() {
    while (true) {
        // A listener's failure must not end the poll.
        Log::Catching(ReadReachability);
        co_await RealSeconds(PollSeconds);
    }
}

// The host and callback are taken by value, since the routine is suspended between frames and a
// reference could outlive its source.
Routine PingRoutine(std::string host, std::function<void(bool)> callback) {
    Stopwatch watch;
    watch.Start();
    // Shared with the reply's handler, which may run after the routine has given up and ended.
    const auto roundTrip = std::make_shared<std::optional<int>>();
    Service<Network>().Ping(host, [roundTrip](int milliseconds) { *roundTrip = milliseconds; });
    Logger.Debug("Ping started");

    // The limit is tested once a frame, so the wait can run past 100 ms by part of a frame.
    while (!*roundTrip && watch.ElapsedSeconds() * MillisecondsPerSecond < PingLimitMilliseconds)
        co_await NextFrame();

    bool answered = false;
    if (const std::optional<int> milliseconds = *roundTrip) {
        Logger.Debug("Ping completed.");
        Logger.Debug(fmt::format("Ping time: {}", *milliseconds));
        // A reply that came in during that last frame can still be too slow, so its own time is
        // tested: 100 passes, 101 and -1 do not.
        answered = *milliseconds >= 0 && *milliseconds <= PingLimitMilliseconds;
        if (!answered)
            Logger.Error(fmt::format("Rateus Timeout. ping.time:{}", *milliseconds));
    } else {
        Logger.Error("Ping failed.");
    }
    callback(answered);
    Logger.Debug(fmt::format("Watch time: {:.0f}", watch.ElapsedSeconds() * MillisecondsPerSecond));
}

} // namespace

void InternetConnectionController::Initialize() {
    // Read directly once, so that `HasConnection` is right as soon as `Initialize` returns,
    // without waiting for the routine.
    ReadReachability();
    CoroutineController::StartCoroutine(CheckInternetConnectionRoutine());
}

bool InternetConnectionController::HasConnection() {
    return Global<Connection>().HasConnection;
}

NetworkReachability InternetConnectionController::InternetReachability() {
    return Global<Connection>().Reachability;
}

void InternetConnectionController::DoAfterConnectionAvailable(std::function<void()> action) {
    // Without a connection, the next change can only be to having one.
    if (HasConnection())
        action();
    else
        StatusChanged.SubscribeOnce(nullptr, [action = std::move(action)](bool) { action(); });
}

void InternetConnectionController::PingGoogle(std::function<void(bool)> callback) {
    CoroutineController::StartCoroutine(PingRoutine(Deployment::Setting("pingHost"), std::move(callback)),
                                        "PingRoutine");
}

} // namespace Orvanta
