#pragma once

#include "engine/animation/StateGraph.h"

namespace Game::CharacterAnimation {

/// The rig's bones, as a graph that plays its clips must list them.
const std::vector<std::string>& Bones();

/// One of the clips in assets/clips/character-*.json; throws for an unknown name.
Engine::StateGraph::Motion Clip(const std::string& name, float at = 0.0f);

/// The graph of a match character's body, which `AnimationBehaviour` drives.
std::shared_ptr<const Engine::StateGraph> Graph();

} // namespace Game::CharacterAnimation
