#pragma once

#include "engine/core/Event.h"
#include "engine/device/Network.h"

#include <functional>

namespace Orvanta {

/// Knows whether the device can reach the network, by asking it once a second.
class InternetConnectionController {
public:
    static inline Engine::StaticEvent<bool> StatusChanged; ///< The new `HasConnection`.

    /// The kind of connection changed; carries `HasConnection` as it was before.
    static inline Engine::StaticEvent<bool> ConnectionSourceChanged;

    /// Takes the first reading and starts the poll.
    static void Initialize();

    /// False before `Initialize`.
    static bool HasConnection();
    static Engine::NetworkReachability InternetReachability();

    /// Runs the action once there is a connection: at once, if there is.
    static void DoAfterConnectionAvailable(std::function<void()> action);

    /// Reports whether a well-known host answers within 0.1 s. While one ping is out another is refused, unanswered.
    static void PingGoogle(std::function<void(bool answered)> callback);
};

} // namespace Orvanta
