#pragma once

namespace Game {

/// The player's team is always at home.
enum class Side { None, Home, Away };

} // namespace Game
