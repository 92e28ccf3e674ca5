#pragma once

#include "engine/device/Network.h"
#include "standins/StandIn.h"

namespace StandIns {

/// A connection with a switch. Its pings never leave the machine, and take as long as they are told to.
class NetworkStandIn final : public Engine::Network, public StandIn {
public:
    static constexpr int DefaultLatencyMilliseconds = 20;

    NetworkStandIn(Environment& environment, bool connected) : StandIn(environment, "network"), _connected(connected) {}

    void SetConnected(bool connected) { _connected = connected; }

    /// The round trip of each ping from now on.
    void SetLatency(int milliseconds) { _latencyMilliseconds = milliseconds; }

    Engine::NetworkReachability Reachability() const override;
    void Ping(const std::string& host, std::function<void(int milliseconds)> onDone) override;

private:
    bool _connected;
    int _latencyMilliseconds = DefaultLatencyMilliseconds;
};

} // namespace StandIns
