#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Template.h"

namespace Game {

/// What a player wears a whole set with: a shower of sparkles in the set's two colours on the menus, and a thinner one
/// in play, so that it never hides the ball.
Engine::Template MakeSetEffect(std::string name, Engine::Color main, Engine::Color alt);

} // namespace Game
