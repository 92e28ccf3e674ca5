#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

#include <optional>

namespace Engine {
class Camera;
} // namespace Engine

namespace Game {

/// The playing surface inside the boards of the pitch in the scene, in x and z, as it stands now: it shrinks in
/// overtime. None while the scene has no pitch.
std::optional<Engine::Rect> PlayingArea();

/// The ground inside the front walls of the stands of the pitch in the scene, in x and z, as it stands now. A camera
/// above it looks down on the pitch with no stand in between. None while the scene has no pitch.
std::optional<Engine::Rect> InsideTheStands();

/// Whether something of the stadium in the scene stands between `camera` and `point`.
bool StadiumHides(const Engine::Camera& camera, Engine::Vec3 point);

/// The share of the picture of `camera`, as its projection stands now, in which the ground shows the playing surface
/// with nothing of the stadium in front of it; 0 while the scene has no pitch. It looks along the rays through the
/// middles of a grid of 54 by 96 cells.
float PitchShareOfPicture(const Engine::Camera& camera);

} // namespace Game
