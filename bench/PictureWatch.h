#pragma once

#include "MatchBench.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Bench {

/// Looks through the game's camera after a frame of play, as it projects the scene, and counts in `counts` what its
/// picture misses: the ball (none in a Coin Rush), the human's character, also where the stadium hides him, room around
/// his figure, his feet where the stadium hides them, and the pitch where it shows over under half of the picture,
/// counting what hides it.
void LookThroughCamera(const Engine::SceneObject* ball, const Engine::SceneObject* human, PictureCounts& counts);

} // namespace Bench
