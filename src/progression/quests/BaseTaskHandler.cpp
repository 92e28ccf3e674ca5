/*
 * Keeps the active tasks of one type and applies events to them. `IncrementTaskProgresses` adds
 * what `DecideProgressIncrement` returns, and `CheckFails` hands the tasks that `DecideFail` picks
 * to `Failed`. Derived handlers can replace each of these decisions. Progress is reported on the
 * task first and then on the handler.
 */
#include "progression/quests/BaseTaskHandler.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

void BaseTaskHandler::Initialize() {
    _log.emplace(Name(), Orvanta::DebugLevels::Info);
    RegisterToEvents();
    // Drops the tasks of an earlier run, so tasks have to be added after this call.
    _activeTaskProgresses.clear();
}

void BaseTaskHandler::Dispose() {
    UnregisterFromEvents();
}

bool BaseTaskHandler::AddTask(std::shared_ptr<TaskProgress> task) {
    if (!task || !task->Task || task->Task->Type != AllowedTaskType())
        return false;
    // Duplicates are not filtered: a task added twice would advance twice for one event and need
    // two removals.
    _activeTaskProgresses.push_back(std::move(task));
    return true;
}

bool BaseTaskHandler::RemoveTask(const TaskProgress& task) {
    if (!task.Task || task.Task->Type != AllowedTaskType())
        return false;
    // Compares addresses, so an equal copy of an active task is not found.
    const auto found =
        std::ranges::find_if(_activeTaskProgresses, [&](const auto& active) { return active.get() == &task; });
    if (found == _activeTaskProgresses.end())
        return false;
    _activeTaskProgresses.erase(found);
    return true;
}

void BaseTaskHandler::IncrementTaskProgresses(const TaskEvent& event) {
    // Listeners may end tasks, so the walk goes over what was active when the event came.
    const std::vector<std::shared_ptr<TaskProgress>> tasks = _activeTaskProgresses;
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) {
        const unsigned increment = DecideProgressIncrement(event, **task);
        if (increment == 0)
            continue;
        // Listeners get the value before the change: progress 3 with an increment of 2 reports 3
        // and holds 5.
        const unsigned old = (*task)->Progress;
        (*task)->Progress += increment;
        (*task)->FireProgressMade(old);
        TaskProgessMade.Raise(**task, old);
    }
    // Asks the copy, so the event is raised even when listeners have removed the last task
    // meanwhile.
    if (!tasks.empty())
        TasksProcessed.Raise();
}

void BaseTaskHandler::CheckFails(const TaskEvent& event) {
    const std::vector<std::shared_ptr<TaskProgress>> tasks = _activeTaskProgresses;
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) {
        if (DecideFail(event, **task))
            Failed(**task);
    }
}

unsigned BaseTaskHandler::DecideProgressIncrement(const TaskEvent& event, const TaskProgress& /*task*/) {
    const auto* basic = dynamic_cast<const BasicTaskEvent*>(&event);
    return basic ? basic->ProgressIncrement : 0;
}

// A handler that uses `CheckFails` has to override this; the default throws as soon as there is an
// active task.
bool BaseTaskHandler::DecideFail(const TaskEvent& /*event*/, const TaskProgress& /*task*/) {
    throw std::logic_error(std::string(Name()) + " does not decide failures.");
}

// The reset is reported on the task alone, not through `TaskProgessMade`.
void BaseTaskHandler::Failed(TaskProgress& task) {
    const unsigned old = task.Progress;
    task.Progress = 0;
    task.FireProgressMade(old);
}

} // namespace Game
