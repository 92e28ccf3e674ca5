/*
 * Turns what happens in a match into progress on the quests' tasks. Each handler subscribes to
 * game events, filters out what does not count for the player, and hands the rest on as a
 * TaskEvent through IncrementTaskProgresses or CheckFails. Where tasks of one type differ in their
 * conditions, DecideProgressIncrement and DecideFail judge the event against the single task.
 * Every subscription has its counterpart in UnregisterFromEvents, with the same object and method.
 */
#include "progression/quests/TaskHandlers.h"

#include "characters/CharacterBehaviour.h"
#include "data/PlayerData.h"
#include "engine/core/Math.h"
#include "match/CollisionResolveBehaviour.h"
#include "match/GameController.h"
#include "match/MatchController.h"
#include "match/MatchStatistics.h"

#include <algorithm>
#include <cmath>

namespace Game {

// Goals

void ScoreGoalTaskHandler::RegisterToEvents() {
    MatchController::GoalScored.Subscribe(this, &ScoreGoalTaskHandler::OnGoalScored);
}

void ScoreGoalTaskHandler::UnregisterFromEvents() {
    MatchController::GoalScored.Unsubscribe(this, &ScoreGoalTaskHandler::OnGoalScored);
}

// An own goal leaves the scorer without anything to celebrate.
void ScoreGoalTaskHandler::OnGoalScored(GoalReason reason, CharacterBehaviour* scorer, Side /*side*/) {
    if (scorer && !scorer->IsBot() && scorer->Happy)
        IncrementTaskProgresses(ScoreGoalTaskEvent(1, reason));
}

// A goal that was not a slide gives 0 to a task that requires one and its full count to the
// others. A task of another class has no such flag and takes every goal.
unsigned ScoreGoalTaskHandler::DecideProgressIncrement(const TaskEvent& event, const TaskProgress& task) {
    const auto* goal = dynamic_cast<const ScoreGoalTaskEvent*>(&event);
    if (!goal)
        return 0;
    const auto* scoring = dynamic_cast<const ScoreGoalTask*>(task.Task.get());
    if (scoring && scoring->RequireSlideShot && goal->Reason != GoalReason::Slide)
        return 0;
    return goal->GoalCount;
}

// Knock-downs

void KnockDownTaskHandler::RegisterToEvents() {
    CollisionResolveBehaviour::SuccessfulTackle.Subscribe(this, &KnockDownTaskHandler::OnSuccessfulTackle);
}

void KnockDownTaskHandler::UnregisterFromEvents() {
    CollisionResolveBehaviour::SuccessfulTackle.Unsubscribe(this, &KnockDownTaskHandler::OnSuccessfulTackle);
}

// Neither during a goal's celebration nor after the final whistle.
void KnockDownTaskHandler::OnSuccessfulTackle(CharacterBehaviour& tackler, bool /*sliding*/) {
    if (!tackler.IsBot() && !tackler.Happy && !tackler.Sad)
        IncrementTaskProgresses(BasicTaskEvent(1));
}

// Matches

void PlayMatchTaskHandler::RegisterToEvents() {
    // These events belong to the controller object, so without one there is nothing to subscribe
    // to and the call does not try again later.
    if (const Engine::Ref<GameController> game = GameController::TryInstance()) {
        game->MatchFinished.Subscribe(this, &PlayMatchTaskHandler::OnMatchFinished);
        game->StreakLost.Subscribe(this, &PlayMatchTaskHandler::OnStreakLost);
    }
    if (_log)
        _log->Warning("Play Match Task handler registered to match finish!");
}

void PlayMatchTaskHandler::UnregisterFromEvents() {
    // The controller may already be gone when the handler is taken down, and its events with it.
    if (const Engine::Ref<GameController> game = GameController::TryInstance()) {
        game->MatchFinished.Unsubscribe(this, &PlayMatchTaskHandler::OnMatchFinished);
        game->StreakLost.Unsubscribe(this, &PlayMatchTaskHandler::OnStreakLost);
    }
}

void PlayMatchTaskHandler::OnMatchFinished(const MatchStatistics& statistics) {
    if (_log)
        _log->Warning("Match finish event caught!");
    // The streak is held at 0 before the cast, because -1 as an unsigned number would be
    // 4294967295 and complete any streak task at once.
    const int streak = std::max(PlayerData::Instance().QuestWinStreak(), 0);
    IncrementTaskProgresses(
        PlayMatchEvent(statistics.MatchResult == MatchResultType::Win, static_cast<unsigned>(streak)));
}

void PlayMatchTaskHandler::OnStreakLost() {
    CheckFails(GameOverResultEvent(true));
}

// Judges from the loosest condition to the strictest: a task without flags gains 1 for any
// finished match, a win task gains 1 for a win, and a streak task follows the streak.
// RequireStreak implies a win even when RequireWin is not set.
unsigned PlayMatchTaskHandler::DecideProgressIncrement(const TaskEvent& event, const TaskProgress& task) {
    const auto* match = dynamic_cast<const PlayMatchEvent*>(&event);
    if (!match)
        return 0;
    const auto* playing = dynamic_cast<const PlayMatchTask*>(task.Task.get());
    if (!playing || (!playing->RequireWin && !playing->RequireStreak))
        return 1;
    if (!match->Win)
        return 0;
    if (!playing->RequireStreak)
        return 1;
    // The progress climbs to the streak, and a streak that began again adds nothing.
    return std::max(match->Streak, task.Progress) - task.Progress;
}

// A lost streak fails just the tasks that require one; those that count matches or single wins go
// on.
bool PlayMatchTaskHandler::DecideFail(const TaskEvent& event, const TaskProgress& task) {
    const auto* result = dynamic_cast<const GameOverResultEvent*>(&event);
    const auto* playing = dynamic_cast<const PlayMatchTask*>(task.Task.get());
    return result && result->StreakLost && playing && playing->RequireStreak;
}

// Steals

void StealBallTaskHandler::RegisterToEvents() {
    CollisionResolveBehaviour::BallTransferred.Subscribe(this, &StealBallTaskHandler::OnBallTransferred);
}

void StealBallTaskHandler::UnregisterFromEvents() {
    CollisionResolveBehaviour::BallTransferred.Unsubscribe(this, &StealBallTaskHandler::OnBallTransferred);
}

// It is no steal when the ball had no holder before, or when it passes between two characters of
// the same side. A bot's steal does not count either.
void StealBallTaskHandler::OnBallTransferred(CharacterBehaviour* from, CharacterBehaviour* to,
                                             BallBehaviour& /*ball*/) {
    if (from && to && !to->IsBot() && from->Side() != to->Side())
        IncrementTaskProgresses(BasicTaskEvent(1));
}

// Coins

void CollectCoinTaskHandler::RegisterToEvents() {
    if (const Engine::Ref<GameController> game = GameController::TryInstance())
        game->CoinAdded.Subscribe(this, &CollectCoinTaskHandler::OnCoinAdded);
}

void CollectCoinTaskHandler::UnregisterFromEvents() {
    if (const Engine::Ref<GameController> game = GameController::TryInstance())
        game->CoinAdded.Unsubscribe(this, &CollectCoinTaskHandler::OnCoinAdded);
}

// Each amount is cut on its own and the fraction is not carried over: 2.75 counts as 2, and two
// amounts of 0.5 count as nothing.
void CollectCoinTaskHandler::OnCoinAdded(float amount) {
    // Whole coins only; the game never adds a negative amount.
    IncrementTaskProgresses(BasicTaskEvent(Engine::Math::TruncateTo<unsigned>(amount)));
}

} // namespace Game
