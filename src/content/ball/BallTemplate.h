#pragma once

#include "engine/scene/Template.h"

namespace Game {

struct BallLooks;

/// A ball to play with that looks like that.
Engine::Template MakeBallTemplate(const std::string& name, const BallLooks& looks);

} // namespace Game
