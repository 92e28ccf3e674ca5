#pragma once

#include "engine/device/Service.h"

#include <functional>
#include <string>

namespace Engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// The device's connection. Without an installed service it is reachable and no ping is ever answered.
class Network {
public:
    static constexpr int PingFailed = -1;

    virtual ~Network() = default;

    virtual NetworkReachability Reachability() const { return NetworkReachability::ViaLocalAreaNetwork; }

    /// Answers later, if at all, with the round trip in milliseconds or `PingFailed`.
    virtual void Ping(const std::string& /*host*/, std::function<void(int milliseconds)> /*onDone*/) {}
};

} // namespace Engine
