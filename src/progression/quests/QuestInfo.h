#pragma once

#include "progression/quests/TaskBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Json;
}

namespace Game {

/// A quest as the configuration offers it, before it is drawn for a daily quest.
class BaseQuestInfo {
public:
    virtual ~BaseQuestInfo() = default;

    virtual TaskType Type() const = 0;

    /// The task that the drawn quest will carry; a kind without one of its own counts events of its type.
    virtual std::shared_ptr<TaskBase> CreateTaskBase() const {
        return std::make_shared<GenericTask>(Type(), TargetValue, TaskCategory, Difficulty);
    }

    std::string DescriptionKey; ///< Names the quest's text, and is its id.
    unsigned TargetValue = 0;
    std::uint8_t TaskCategory = 0; ///< Quests of one category never appear together.
    QuestDifficulty Difficulty = QuestDifficulty::Easy;
    unsigned Progress = 0; ///< Where it starts.
};

class ScoreGoalQuestInfo final : public BaseQuestInfo {
public:
    TaskType Type() const override { return TaskType::ScoreGoal; }
    std::shared_ptr<TaskBase> CreateTaskBase() const override;

    bool RequireSlideShot = false;
};

class KnockDownQuestInfo final : public BaseQuestInfo {
public:
    TaskType Type() const override { return TaskType::KnockDown; }
};

class PlayMatchQuestInfo final : public BaseQuestInfo {
public:
    TaskType Type() const override { return TaskType::PlayMatch; }
    std::shared_ptr<TaskBase> CreateTaskBase() const override;

    bool RequireWin = false;
    bool RequireStreak = false;
};

class StealBallQuestInfo final : public BaseQuestInfo {
public:
    TaskType Type() const override { return TaskType::StealBall; }
};

class CollectCoinsQuestInfo final : public BaseQuestInfo {
public:
    /// Its target counts win rewards.
    TaskType Type() const override { return TaskType::CollectCoin; }
};

/// The quests on offer, by difficulty.
class QuestCollection {
public:
    using Infos = std::vector<std::shared_ptr<const BaseQuestInfo>>;

    /// Reads `{"Easy": [...], "Medium": [...], "Hard": [...]}`, whose entries have a "Type" (the name of a task type),
    /// an "Id", a "Target", a "Category" and the kind's own flags. Entries that cannot be read are skipped, each with
    /// a line in the log.
    static QuestCollection Parse(const Engine::Json& json);

    /// None for a difficulty that has no collection.
    const Infos* GetCollection(QuestDifficulty difficulty) const;

    Infos Easy;
    Infos Medium;
    Infos Hard;
};

} // namespace Game
