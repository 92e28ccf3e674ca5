#pragma once

namespace Game {

/// How a goal came about.
enum class GoalReason { None, Shoot, Slide, Dribbling };

} // namespace Game
