#pragma once

#include "characters/boids/BoidBehaviourConfig.h"

namespace Game {

/// A formation: the rule sets of its five places.
struct TeamPreset {
    BoidBehaviourConfig LeftAttackerConfig, RightAttackerConfig;
    BoidBehaviourConfig LeftDefenderConfig, CenterDefenderConfig, RightDefenderConfig;
};

} // namespace Game
