#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "progression/quests/TaskBase.h"

#include <string>

namespace Game {

/// How far the player has come with one task. Progress may pass the target: what shows it decides how.
class TaskProgress {
public:
    TaskProgress() = default;
    TaskProgress(const TaskProgress&) = delete;
    TaskProgress& operator=(const TaskProgress&) = delete;
    virtual ~TaskProgress() = default;

    Engine::Event<TaskProgress&, unsigned> ProgressMade; ///< With the progress before.

    bool IsCompleted() const { return Task && Progress >= Task->TargetValue; }

    /// What the player is shown.
    virtual unsigned DisplayProgress() const { return Progress; }
    virtual unsigned DisplayTarget() const { return Task ? Task->TargetValue : 0; }

    virtual void FireProgressMade(unsigned oldProgress) { ProgressMade.Raise(*this, oldProgress); }

    void IncrementProgress(unsigned amount) { SetProgress(Progress + amount); }
    void SetProgress(unsigned value) {
        const unsigned old = Progress;
        Progress = value;
        FireProgressMade(old);
    }

    std::shared_ptr<TaskBase> Task;
    unsigned Progress = 0;
};

/// One quest of a daily quest, with its reward.
class QuestProgress final : public TaskProgress {
public:
    /// For the log: the type, the target, the reward and the kind of task.
    std::string ToString() const;

    std::string Id; ///< Names the quest's text.
    Engine::DateTime ExpiresOn = Engine::DateTime::Max();
    bool IsClaimed = false;
    unsigned Reward = 0; ///< Coins.
};

} // namespace Game
