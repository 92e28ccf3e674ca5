#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Camera;
} // namespace Engine

/// What the game's camera shows of the stadium in the scene, for the tests and the bench.
namespace Game {

/// Whether something of the stadium in the scene stands between `camera` and `point`, taking all that stands on its
/// ground as solid down to the ground, but a board as the box that it is while it is drawn at least half solid.
bool StadiumHides(const Engine::Camera& camera, Engine::Vec3 point);

/// The same, exactly as the stadium is drawn now: a flag's cloth hides nothing beneath it, and a piece that fades out
/// of the way hides only while it is drawn at least half solid.
bool StadiumCovers(const Engine::Camera& camera, Engine::Vec3 point);

/// The share of the picture of `camera`, as its projection stands now, in which the ground shows the playing surface
/// with nothing of the stadium in front of it; 0 while the scene has no pitch. It looks along the rays through the
/// middles of a grid of 54 by 96 cells, and counts only the rows between `top` and `bottom`, in shares of the picture's
/// height from its top.
float PitchShareOfPicture(const Engine::Camera& camera, float top = 0.0f, float bottom = 1.0f);

/// The same of the lower quarter of the picture above the banner: the ground about the feet of a figure held clear of
/// the picture's lower edge, which a stand behind the camera covers first.
float PitchShareAboveTheBanner(const Engine::Camera& camera);

} // namespace Game
