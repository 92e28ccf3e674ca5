#pragma once

#include "content/ui/theme/Node.h"
#include "match/presentation/GoalAnimBehaviour.h"
#include "match/presentation/TimeUpAnimBehaviour.h"

namespace Game {

/// Both are hidden at first.
Built<GoalAnimBehaviour> AddGoalBanner(Node parent);
Built<TimeUpAnimBehaviour> AddTimeUpBanner(Node parent);

} // namespace Game
