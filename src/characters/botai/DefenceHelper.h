#pragma once

#include "characters/botai/INpcAgent.h"

/// The away defenders' zonal marking.
namespace Game::DefenceHelper {

/// -1 for the left, 1 for the right and 0 for the very middle.
int GetWing(float horizontalDisplacement);

/// True for a loose ball on another wing than the bot's, and for a ball within the margin of the last line.
bool ShouldChaseTarget(const INpcAgent& agent, float zDefenseLastLine, float desiredDefensiveMargin);

/// A point that far from the ball towards the away goal, and `markingOffset` to the side.
Engine::Vec3 PickDefensivePosition(const INpcAgent& agent, float markingOffset, float desiredDefensiveMargin);

} // namespace Game::DefenceHelper
