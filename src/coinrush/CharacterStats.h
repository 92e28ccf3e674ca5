#pragma once

#include "data/models/SetBonuses.h"

#include <vector>

namespace Game::CoinRush {

/// The numbers of a Coin Rush runner.
struct CharacterStats {
    float Manevuerability = 0.0f;              ///< How readily it turns.
    float MaxRotationSpeed = 0.0f;             ///< Degrees a physics step.
    float Acceleration = 0.0f;                 ///< Units a second, each second.
    float ReachingDistance = 0.0f;             ///< From where a fleeing bot counts its waypoint as reached.
    float ChargeDuration = 0.0f;               ///< Seconds of running before the second speed level.
    std::vector<float> RunningSpeedThresholds; ///< The top speed of each speed level.
    Game::SetBonuses SetBonuses;
};

} // namespace Game::CoinRush
