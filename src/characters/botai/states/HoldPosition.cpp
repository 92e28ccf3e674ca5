/*
 * Walks a bot to its formation point and lets it rest there. The home point is read once on entry,
 * while the advance is worked out anew on each acting frame from the ball's progress.
 */
#include "characters/botai/states/HoldPosition.h"

#include "match/GameFieldBehaviour.h"

namespace Game::BotStates {

using namespace Engine;

namespace {

constexpr float StepUpPercentage = 75.0f;
constexpr float StepUpDistance = 15.0f;
constexpr float ArrivalDistance = 2.0f;

} // namespace

void HoldPosition::OnStateEntered() {
    _initialPosition = Agent().GetInitialPosition().Position();
}

Vec3 HoldPosition::TargetPosition() const {
    const GameFieldBehaviour& field = *Context().Field();
    // At 74 percent the bot stays at its home point; from 75 on the target lies 15 units further
    // up the pitch.
    if (field.GetBallFieldPositionPercentage(Agent().GetSide()) < StepUpPercentage)
        return _initialPosition;
    const Vec3 attack = Agent().GetSide() == Side::Away ? field.HomeDirection() : -field.HomeDirection();
    return _initialPosition + attack * StepUpDistance;
}

void HoldPosition::StateUpdate() {
    const Vec3 target = TargetPosition();
    const bool idle = Agent().GetState() == CharacterStates::Idle;
    // The tolerance of 2 keeps the bot from starting and stopping around the exact point.
    if (DistanceTo(target) < ArrivalDistance) {
        if (!idle)
            Agent().StopMovement();
    } else if (idle) {
        Agent().StartMovement();
    } else {
        Agent().MoveTowards(DirectionTo(target));
    }
}

} // namespace Game::BotStates
