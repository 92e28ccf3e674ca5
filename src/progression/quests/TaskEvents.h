#pragma once

#include "match/GoalReason.h"

namespace Game {

/// What a task handler makes of one of the game's events.
struct TaskEvent {
    virtual ~TaskEvent() = default;
};

/// So many more of what a task counts.
struct BasicTaskEvent : TaskEvent {
    explicit BasicTaskEvent(unsigned increment) : ProgressIncrement(increment) {}
    unsigned ProgressIncrement = 0;
};

/// A match has been finished.
struct PlayMatchEvent : TaskEvent {
    PlayMatchEvent(bool win, unsigned streak) : Win(win), Streak(streak) {}
    bool Win = false;
    unsigned Streak = 0; ///< The quests' win streak after the match.
};

/// The player has scored.
struct ScoreGoalTaskEvent : TaskEvent {
    ScoreGoalTaskEvent(unsigned goalCount, GoalReason reason) : GoalCount(goalCount), Reason(reason) {}
    unsigned GoalCount = 0;
    GoalReason Reason = GoalReason::None;
};

/// A result that may end a task.
struct GameOverResultEvent : TaskEvent {
    explicit GameOverResultEvent(bool streakLost) : StreakLost(streakLost) {}
    bool StreakLost = false;
};

} // namespace Game
