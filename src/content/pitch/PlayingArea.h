#pragma once

#include "engine/camera/CameraConfiner.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

#include <optional>

namespace Game {

/// The playing surface inside the boards of the pitch in the scene, in x and z, as it stands now: it shrinks in
/// overtime. None while the scene has no pitch.
std::optional<Engine::Rect> PlayingArea();

/// The ground inside the front walls of the stands of the pitch in the scene, in x and z, as it stands now. A camera
/// above it looks down on the pitch with no stand in between. None while the scene has no pitch.
std::optional<Engine::Rect> InsideTheStands();

/// The ground inside the stands with the stands as its walls, as it stands now; none while the scene has no pitch.
std::optional<Engine::CameraRoom> RoomInsideTheStands();

} // namespace Game
