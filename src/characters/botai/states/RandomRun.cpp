/*
 * Keeps a bot running between random points: entry stores the field bounds and draws a target,
 * each update steers at it, and an update that finds it reached draws the next one instead.
 */
#include "characters/botai/states/RandomRun.h"

#include "framework/GeometryUtility.h"
#include "match/GameFieldBehaviour.h"

namespace Game::BotStates {

using namespace Engine;

namespace {

constexpr float ArrivalDistance = 1.0f;

} // namespace

void RandomRun::OnStateEntered() {
    _bounds = Context().Field()->GetFieldBounds();
    PickTarget();
    Agent().StartMovement();
}

void RandomRun::StateUpdate() {
    if (DistanceTo(_target) < ArrivalDistance)
        PickTarget();
    else
        Agent().MoveTowards(DirectionTo(_target));
}

void RandomRun::OnStateExited() {
    // Stopping would put a tackled bot back on its feet.
    if (Agent().GetState() != CharacterStates::Tackled)
        Agent().StopMovement();
}

void RandomRun::PickTarget() {
    _target = GeometryUtility::RandomPoint(_bounds);
    // At the bot's own height, a height difference cannot hold off arrival.
    _target.y = Position().y;
}

} // namespace Game::BotStates
