/*
 * Formats a quest as one line of text.
 */
#include "progression/quests/QuestProgress.h"

#include <fmt/format.h>

#include <typeinfo>

namespace Game {

namespace {

const char* TypeName(TaskType type) {
    switch (type) {
    case TaskType::ScoreGoal: return "ScoreGoal";
    case TaskType::KnockDown: return "KnockDown";
    case TaskType::PlayMatch: return "PlayMatch";
    case TaskType::StealBall: return "StealBall";
    case TaskType::CollectCoin: return "CollectCoin";
    }
    return "Unknown";
}

} // namespace

std::string QuestProgress::ToString() const {
    // A quest may have no task, so its id stands in for the task's details. With one, a target of
    // 3 and a reward of 50 give "ScoreGoal(3) Reward: 50, ScoreGoalTask".
    if (!Task)
        return fmt::format("{} Reward: {}", Id, Reward);
    return fmt::format("{}({}) Reward: {}, {}", TypeName(Task->Type), Task->TargetValue, Reward, Task->KindLabel());
}

} // namespace Game
