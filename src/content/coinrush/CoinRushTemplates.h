#pragma once

#include "engine/scene/Template.h"

namespace Engine {
class SceneObject;
struct StateGraph;
} // namespace Engine

/// Each function gives the same template for the whole run, so that the pool knows it again.
namespace Game::CoinRushTemplates {

/// The player's runner, with its camera target, coin and charge ring.
const Engine::Template& Player();

/// A bot of a wave, with its ragdoll and its decision graph.
const Engine::Template& Bot();

/// The figure's graph: "speed" blends standing, running and sprinting; "celebration" cheers; "reset" stands again.
std::shared_ptr<const Engine::StateGraph> AnimationGraph();

/// Bots wait until play begins, then chase a player who is far off and flee one who comes near.
std::shared_ptr<const Engine::StateGraph> DecisionGraph();

/// The points that fleeing bots run to, and a stand-in player, over the play area.
void AddSceneData(Engine::SceneObject& stage);

} // namespace Game::CoinRushTemplates
