#pragma once

#include "engine/core/Rect.h"

#include <optional>

namespace Engine {
class Camera;
} // namespace Engine

namespace Game {

/// The playing surface inside the boards of the pitch in the scene, in x and z, as it stands now: it shrinks in
/// overtime. None while the scene has no pitch.
std::optional<Engine::Rect> PlayingArea();

/// The share of the picture of `camera`, as its projection stands now, in which the ground shows the playing surface;
/// 0 while the scene has no pitch. It looks along the rays through the middles of a grid of 54 by 96 cells.
float PitchShareOfPicture(const Engine::Camera& camera);

} // namespace Game
