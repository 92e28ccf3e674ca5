#pragma once

#include "engine/scene/Template.h"

namespace Game {

struct StadiumStyle;

/// The pitch of the stadium with that id, ready to play on.
Engine::Template MakePitchTemplate(int id, const StadiumStyle& style);

} // namespace Game
