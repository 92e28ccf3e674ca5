#pragma once

namespace Game {

/// A character's part in its team. The pitch hands out only the last two.
enum class RoleType { GoalKeeper, DefensivePlayer, OffensivePlayer };

} // namespace Game
