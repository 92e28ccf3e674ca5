#pragma once

#include "progression/quests/BaseTaskHandler.h"

#include <map>
#include <memory>

namespace Game {

class BaseQuestInfo;

namespace TaskUtilities {

using Handlers = std::map<TaskType, std::unique_ptr<BaseTaskHandler>>;

/// One handler for each task type, already listening.
Handlers CreateTaskHandlers();

/// A quest drawn from its configuration, with its reward for the player's level; none when the info makes no task.
std::shared_ptr<QuestProgress> CreateQuestProgress(const BaseQuestInfo& info);

} // namespace TaskUtilities
} // namespace Game
