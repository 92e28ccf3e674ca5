/*
 * Raises `BallHit` for the first collision of each match, whatever body caused it, by arming a
 * flag at the start and dropping it at the end.
 */
#include "match/GoalBackColliderBehaviour.h"

#include "match/MatchController.h"

namespace Game {
using namespace Engine;

void GoalBackColliderBehaviour::OnEnable() {
    MatchController::MatchStarted.Subscribe(this, &GoalBackColliderBehaviour::Arm);
    MatchController::MatchEnded.Subscribe(this, &GoalBackColliderBehaviour::Disarm);
}

void GoalBackColliderBehaviour::OnDisable() {
    MatchController::MatchStarted.Unsubscribe(this, &GoalBackColliderBehaviour::Arm);
    MatchController::MatchEnded.Unsubscribe(this, &GoalBackColliderBehaviour::Disarm);
}

void GoalBackColliderBehaviour::OnCollisionEnter(const Collision&) {
    // The flag is cleared before the event is raised, so a further collision cannot report again.
    if (std::exchange(_checkBallHit, false))
        BallHit.Raise();
}

} // namespace Game
