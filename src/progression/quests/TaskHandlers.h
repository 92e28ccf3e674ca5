#pragma once

#include "match/GoalReason.h"
#include "match/Side.h"
#include "progression/quests/BaseTaskHandler.h"

namespace Game {

class BallBehaviour;
class CharacterBehaviour;
struct MatchStatistics;

/// Goals of the player's own character.
class ScoreGoalTaskHandler final : public BaseTaskHandler {
public:
    TaskType AllowedTaskType() const override { return TaskType::ScoreGoal; }

    void OnGoalScored(GoalReason reason, CharacterBehaviour* scorer, Side side);

protected:
    void RegisterToEvents() override;
    void UnregisterFromEvents() override;
    unsigned DecideProgressIncrement(const TaskEvent& event, const TaskProgress& task) override;
    const char* Name() const override { return "ScoreGoalTaskHandler"; }
};

/// Opponents that the player's character knocked over during play.
class KnockDownTaskHandler final : public BaseTaskHandler {
public:
    TaskType AllowedTaskType() const override { return TaskType::KnockDown; }

    void OnSuccessfulTackle(CharacterBehaviour& tackler, bool sliding);

protected:
    void RegisterToEvents() override;
    void UnregisterFromEvents() override;
    const char* Name() const override { return "KnockDownTaskHandler"; }
};

/// Matches played, won, or won in a row; a lost streak ends a streak task.
class PlayMatchTaskHandler final : public BaseTaskHandler {
public:
    TaskType AllowedTaskType() const override { return TaskType::PlayMatch; }

    void OnMatchFinished(const MatchStatistics& statistics);
    void OnStreakLost();

protected:
    void RegisterToEvents() override;
    void UnregisterFromEvents() override;
    unsigned DecideProgressIncrement(const TaskEvent& event, const TaskProgress& task) override;
    bool DecideFail(const TaskEvent& event, const TaskProgress& task) override;
    const char* Name() const override { return "PlayMatchTaskHandler"; }
};

/// Balls that the player's character took from the other side.
class StealBallTaskHandler final : public BaseTaskHandler {
public:
    TaskType AllowedTaskType() const override { return TaskType::StealBall; }

    void OnBallTransferred(CharacterBehaviour* from, CharacterBehaviour* to, BallBehaviour& ball);

protected:
    void RegisterToEvents() override;
    void UnregisterFromEvents() override;
    const char* Name() const override { return "StealBallTaskHandler"; }
};

/// Coins earned in any way, in whole coins.
class CollectCoinTaskHandler final : public BaseTaskHandler {
public:
    TaskType AllowedTaskType() const override { return TaskType::CollectCoin; }

    void OnCoinAdded(float amount);

protected:
    void RegisterToEvents() override;
    void UnregisterFromEvents() override;
    const char* Name() const override { return "CollectCoinTaskHandler"; }
};

} // namespace Game
