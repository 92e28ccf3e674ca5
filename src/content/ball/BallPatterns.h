#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <string_view>

namespace Game {

/// The colours that the catalogue gives a ball's pattern.
struct BallColors {
    Engine::Color Main;
    Engine::Color Alt;
    Engine::Color Accent;
};

/// The colour at a point of the unit sphere.
using BallPattern = Engine::Color (*)(Engine::Vec3, const BallColors&);

/// The pattern that the catalogue calls `name`; throws when there is none.
BallPattern FindBallPattern(std::string_view name);

} // namespace Game
