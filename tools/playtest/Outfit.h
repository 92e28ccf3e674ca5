#pragma once

#include "engine/core/Json.h"

namespace Game {
class PlayerBodyBehaviour;
}

namespace Playtest {

/// What a figure wears, by catalogue id: `"hat"` and `"uniform"`, each null when it wears none that the catalogue
/// knows.
Engine::Json DescribeOutfit(const Game::PlayerBodyBehaviour* body);

} // namespace Playtest
