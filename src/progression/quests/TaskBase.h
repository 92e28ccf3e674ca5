#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Game {

enum class TaskType : std::uint8_t { ScoreGoal = 0, KnockDown = 1, PlayMatch = 2, StealBall = 3, CollectCoin = 4 };

/// Also the index of a quest's reward multiplier.
enum class QuestDifficulty { Easy = 0, Medium = 1, Hard = 2 };

/// What one quest asks of the player. It is stored with the quest, under the name of its kind.
class TaskBase {
public:
    virtual ~TaskBase() = default;

    /// Runs once, when the quest is chosen for a new daily quest.
    virtual void ApplySideEffects() {}

    /// The stored form, which names the kind.
    Engine::Json ToJson() const;

    /// None for anything but the stored form of one of the kinds below, so that a stored text cannot choose what is
    /// built from it. The target is as stored: the quest holds it together with its progress.
    static std::optional<std::shared_ptr<TaskBase>> FromJson(const Engine::Json& json);

    /// The name of the task's kind, as stored.
    const char* KindLabel() const { return KindName(); }

    TaskType Type = TaskType::ScoreGoal;
    unsigned TargetValue = 0;
    std::uint8_t TaskCategory = 0; ///< Quests of one category never appear together.
    QuestDifficulty Difficulty = QuestDifficulty::Easy;

protected:
    /// The kind's name and its own members.
    virtual const char* KindName() const = 0;
    virtual void WriteOwnMembers(Engine::Json& /*json*/) const {}
    virtual void ReadOwnMembers(const Engine::Json& /*json*/) {}
};

/// A task that counts events of its type: knock-downs, steals or coins.
class GenericTask final : public TaskBase {
public:
    GenericTask() = default;
    GenericTask(TaskType type, unsigned target, std::uint8_t category, QuestDifficulty difficulty) {
        Type = type;
        TargetValue = target;
        TaskCategory = category;
        Difficulty = difficulty;
    }

protected:
    const char* KindName() const override { return "GenericTask"; }
};

/// Matches played, won, or won in a row.
class PlayMatchTask final : public TaskBase {
public:
    PlayMatchTask() { Type = TaskType::PlayMatch; }

    /// A streak quest counts only the wins from its own start.
    void ApplySideEffects() override;

    bool RequireWin = false;
    bool RequireStreak = false;

protected:
    const char* KindName() const override { return "PlayMatchTask"; }
    void WriteOwnMembers(Engine::Json& json) const override;
    void ReadOwnMembers(const Engine::Json& json) override;
};

/// Goals scored, perhaps with a slide only.
class ScoreGoalTask final : public TaskBase {
public:
    ScoreGoalTask() { Type = TaskType::ScoreGoal; }

    bool RequireSlideShot = false;

protected:
    const char* KindName() const override { return "ScoreGoalTask"; }
    void WriteOwnMembers(Engine::Json& json) const override;
    void ReadOwnMembers(const Engine::Json& json) override;
};

} // namespace Game
