#pragma once

#include "engine/core/Event.h"
#include "framework/OrvLog.h"
#include "progression/quests/QuestProgress.h"
#include "progression/quests/TaskEvents.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game {

/// Turns the game's events into progress on the active tasks of one type. A handler listens from `Initialize` until
/// `Dispose`.
class BaseTaskHandler {
public:
    BaseTaskHandler() = default;
    BaseTaskHandler(const BaseTaskHandler&) = delete;
    BaseTaskHandler& operator=(const BaseTaskHandler&) = delete;
    virtual ~BaseTaskHandler() = default;

    Engine::Event<TaskProgress&, unsigned> TaskProgessMade; ///< With the progress before.
    Engine::Event<> TasksProcessed; ///< After each event that reached at least one task, whether or not it advanced.

    virtual TaskType AllowedTaskType() const = 0;

    virtual void Initialize();
    virtual void Dispose();

    /// False, with nothing changed, for a task of another type; `RemoveTask` also for one that is not active.
    bool AddTask(std::shared_ptr<TaskProgress> task);
    bool RemoveTask(const TaskProgress& task);

    const std::vector<std::shared_ptr<TaskProgress>>& ActiveTaskProgresses() const { return _activeTaskProgresses; }

    /// Walks the active tasks from the last to the first.
    void IncrementTaskProgresses(const TaskEvent& event);
    void CheckFails(const TaskEvent& event);

protected:
    virtual void RegisterToEvents() {}
    virtual void UnregisterFromEvents() {}

    /// By default the increment of a `BasicTaskEvent`.
    virtual unsigned DecideProgressIncrement(const TaskEvent& event, const TaskProgress& task);
    virtual bool DecideFail(const TaskEvent& event, const TaskProgress& task);
    virtual void Failed(TaskProgress& task);

    virtual const char* Name() const = 0;

    std::optional<Orvanta::OrvLog> _log;

private:
    std::vector<std::shared_ptr<TaskProgress>> _activeTaskProgresses;
};

} // namespace Game
