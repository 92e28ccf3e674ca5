#pragma once

#include "engine/device/Network.h"

/// A network whose reachability the test switches as it goes.
struct SwitchedNetwork : Engine::Network {
    explicit SwitchedNetwork(Engine::NetworkReachability value = Engine::NetworkReachability::ViaLocalAreaNetwork)
        : Value(value) {}

    Engine::NetworkReachability Reachability() const override { return Value; }

    Engine::NetworkReachability Value;
};
