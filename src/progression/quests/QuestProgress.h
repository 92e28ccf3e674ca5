#pragma once

#include "engine/core/DateTime.h"
#include "progression/quests/TaskBase.h"

#include <string>

namespace Game {

/// How far the player has come with one task. Progress may pass the target.
// TODO: ProgressMade, IsCompleted, IncrementProgress, SetProgress and the displayed numbers
class TaskProgress {
public:
    virtual ~TaskProgress() = default;

    std::shared_ptr<TaskBase> Task;
    unsigned Progress = 0;
};

/// One quest of a daily quest, with its reward.
class QuestProgress final : public TaskProgress {
public:
    std::string Id; ///< The term of the quest's text.
    Engine::DateTime ExpiresOn = Engine::DateTime::Max();
    bool IsClaimed = false;
    unsigned Reward = 0; ///< Coins.
};

} // namespace Game
