#pragma once

#include "engine/device/Network.h"

#include <initializer_list>

/// A network that is never there.
struct NoNetwork : Engine::Network {
    Engine::NetworkReachability Reachability() const override { return Engine::NetworkReachability::NotReachable; }
};

/// Builds the whole scene offline, with a blank panel in place of each one named, so that each test raises their
/// events itself. A blank panel closes at once when asked to.
void BuildSceneWithBlankPanels(std::initializer_list<const char*> panels);
