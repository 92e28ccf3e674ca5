#pragma once

#include "data/models/SetBonuses.h"

#include <vector>

namespace Game::CoinRush {

/// The numbers of a Coin Rush runner.
struct CharacterStats {
    float Manevuerability = 0.0f;              ///< Degrees of turn a step for each degree off course, over the speed.
    float MaxRotationSpeed = 0.0f;             ///< Degrees a physics step.
    float Acceleration = 0.0f;                 ///< Units a second, each second; ten times this when stopping.
    float ReachingDistance = 0.0f;             ///< From where a fleeing bot counts its waypoint as reached.
    float ChargeDuration = 0.0f;               ///< Seconds of running before the second speed level.
    std::vector<float> RunningSpeedThresholds; ///< The top speed of each speed level, units a second; never empty.
    Game::SetBonuses SetBonuses;

    /// The numbers of `source` without its set bonuses, which never enter Coin Rush.
    static CharacterStats WithoutBonuses(const CharacterStats& source) {
        CharacterStats copy = source;
        copy.SetBonuses = {};
        return copy;
    }
};

/// Where a kind of runner takes its numbers from.
struct CharacterConfiguration {
    CharacterStats Stats;
};

} // namespace Game::CoinRush
