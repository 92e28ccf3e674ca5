/*
 * Refreshes the bot's view of who has the ball whenever it comes to rest, so that its graph
 * decides on current facts.
 */
#include "characters/botai/states/Idle.h"

#include "characters/CharacterBehaviour.h"
#include "characters/CurrentMatch.h"
#include "match/BallBehaviour.h"

namespace Game::BotStates {

using namespace Engine;

void Idle::OnStateEntered() {
    const Ref<MatchController> match = CurrentMatch();
    const auto holders = match ? match->BallOwners() : std::vector<Ref<CharacterBehaviour>>();
    const bool hasBall = Agent().GetCharacter().HasBall();
    // The first holder speaks for the whole team, and the bot's own possession counts even when no
    // holder is listed.
    const bool teamHasBall = hasBall || (!holders.empty() && holders.front()->Side() == Agent().GetSide());
    Context().Set(StateMachineParameters::TeamHasBall, teamHasBall);
    Context().Set(StateMachineParameters::HasBall, hasBall);
    // Null clears the target when the team has the ball or there is no match or ball.
    Context().SetTarget(!teamHasBall && match && match->Ball() ? &match->Ball()->Owner() : nullptr);
}

} // namespace Game::BotStates
