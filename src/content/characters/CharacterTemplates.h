#pragma once

#include "engine/scene/Template.h"

namespace Engine {
struct StateGraph;
}

namespace Game {
class PlayerBodyBehaviour;
class PlayerIndicatorBase;
} // namespace Game

/// Each function gives the same template for the whole run, so that the pool knows it again.
namespace Game::CharacterTemplates {

/// A match character without a body: `SetTeam` or `SetBody` gives it one. It starts frozen.
const Engine::Template& Character();

/// The dressed, animated figure with its ragdoll, for a match character or to stand by itself.
const Engine::Template& Body();

/// The charge ring and arrow under the human's match character.
const Engine::Template& BottomView();

/// Makes an inactive object a figure with a ragdoll that plays `animation`, for bodies with a driver of their own.
PlayerBodyBehaviour& BuildFigure(Engine::SceneObject& root, std::shared_ptr<const Engine::StateGraph> animation);

/// Gives any kind of indicator its pictures.
void DressIndicator(PlayerIndicatorBase& indicator);

} // namespace Game::CharacterTemplates
