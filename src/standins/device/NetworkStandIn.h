#pragma once

#include "engine/device/Network.h"
#include "standins/StandIn.h"

namespace StandIns {

/// A connection with a switch. Its pings never leave the machine.
class NetworkStandIn final : public Engine::Network, public StandIn {
public:
    NetworkStandIn(Environment& environment, bool connected) : StandIn(environment, "network"), _connected(connected) {}

    void SetConnected(bool connected) { _connected = connected; }

    Engine::NetworkReachability Reachability() const override;
    void Ping(const std::string& host, std::function<void(int milliseconds)> onDone) override;

private:
    bool _connected;
};

} // namespace StandIns
