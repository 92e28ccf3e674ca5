#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Game {

/// A team's five places by name.
struct Positions {
    Engine::Ref<Engine::SceneObject> LeftAttack, RightAttack, LeftDefense, CenterDefense, RightDefense;
};

/// One formation of the home team; the away team's is its mirror image.
struct PositionSets {
    std::vector<Engine::Ref<Engine::SceneObject>> HomeSpawnPointsForward;
    std::vector<Engine::Ref<Engine::SceneObject>> HomeSpawnPointsDefense;
    Positions Lineup; ///< The same points.
};

} // namespace Game
