#pragma once

#include "data/models/TeamData.h"
#include "match/Side.h"

#include <vector>

namespace Game {

class CharacterBehaviour;

/// Makes the characters of a team from the scene's character template.
namespace PlayerFactory {

/// From the object pool when `pool` is set, else a copy of its own.
CharacterBehaviour& CreateCharacter(const TeamData& team, Side side, bool pool);

/// All from the pool.
std::vector<Engine::Ref<CharacterBehaviour>> CreateTeam(const TeamData& team, Side side, int teamSize);

} // namespace PlayerFactory
} // namespace Game
