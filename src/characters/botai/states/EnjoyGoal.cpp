/*
 * Plays out a bot's reaction to a goal, with the context's marked player standing for the scorer.
 * Without a mark the bot takes itself for the scorer and heads for the middle of the pitch.
 * Starting, steering and stopping each take their own acting frame.
 */
#include "characters/botai/states/EnjoyGoal.h"

#include "characters/CharacterBehaviour.h"
#include "data/GameConfig.h"
#include "engine/physics/Rigidbody.h"
#include "match/GameFieldBehaviour.h"

namespace Game::BotStates {

using namespace Engine;

namespace {

constexpr float ArrivalDistance = 10.0f;

} // namespace

void EnjoyGoal::StateUpdate() {
    const Ref<CharacterBehaviour> scorer = Context().MarkedPlayer;
    const bool sad = Context().Is(StateMachineParameters::Sad);
    Vec3 target;
    if (scorer)
        target = scorer->Owner().Position();
    else if (const Ref<GameFieldBehaviour> field = Context().Field())
        target = field->MiddlePoinTransform->Position();

    if (sad || DistanceTo(target) < ArrivalDistance) {
        // A bot that no longer runs has already stopped, so the dash is not repeated.
        if (!IsMoving())
            return;
        if (!scorer && !sad)
            Agent().CelebratingDash(GameConfig::Instance().CelebratingSlidePower);
        Agent().StopMovement();
    } else if (!IsMoving()) {
        Agent().StartMovement();
    } else if (scorer) {
        // Outside defence each bot aims beside the scorer by its own offset, while defenders run
        // straight at the scorer.
        Agent().MoveTowards(Pursue(*scorer->PhysicsBody(), IsDefender() ? Vec3() : Context().TargetOffset(), true));
    } else {
        Agent().MoveTowards(DirectionTo(target));
    }
}

} // namespace Game::BotStates
