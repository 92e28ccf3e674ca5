#pragma once

namespace Game {

enum class CharacterStates { Idle, Running, Dribbling, Sliding, Tackled };

/// On its feet and under way, with the ball or without.
constexpr bool IsRunning(CharacterStates state) {
    return state == CharacterStates::Running || state == CharacterStates::Dribbling;
}

namespace BoostLevels {

inline constexpr int Base = 0;
inline constexpr int Boost = 1;
inline constexpr int Fury = 2;

} // namespace BoostLevels

/// Above this a charge counts as full.
inline constexpr float FullCharge = 0.99f;

} // namespace Game
