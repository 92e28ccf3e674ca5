/*
 * Holds what a bot's decision graph knows, both as fields for the state code and as parameters for
 * the state machine. Changes go through the setters, which write the two together.
 */
#include "coinrush/bots/AIContext.h"

#include "characters/botai/StateMachineExtensions.h"

namespace Game::CoinRush {
using namespace Engine;

namespace {

constexpr ParameterId MatchStartedParam = "matchStarted";
constexpr ParameterId DistanceParam = "distance";
constexpr ParameterId ResetParam = "reset";

} // namespace

AIContext::AIContext(IAiAgent& agent) : _agent(agent), _stateMachine(agent.GetAiStateMachine()) {
    // The behaviours are configured with this context before they are enabled.
    StateMachineExtensions::ConfigureAllStateBehaviours(*this, _stateMachine);
    ToggleAI(true);
}

void AIContext::SetMatchStarted(bool started) {
    _matchStarted = started;
    _stateMachine.SetBool(MatchStartedParam, started);
}

void AIContext::SetPlayerDistance(float distance) {
    _distance = distance;
    _stateMachine.SetFloat(DistanceParam, distance);
}

void AIContext::ToggleAI(bool on) {
    if (on)
        StateMachineExtensions::EnableAllStateBehaviours(*this, _stateMachine);
    else
        StateMachineExtensions::DisableAllStateBehaviours(*this, _stateMachine);
}

void AIContext::Reset() {
    _stateMachine.SetTrigger(ResetParam);
    _stateMachine.SetBool(MatchStartedParam, false);
    _stateMachine.SetFloat(DistanceParam, 0.0f);
    // The setters write the parameters once more, but also clear the fields, so the getters agree
    // with the machine after a reset. Target and Player are left as they are.
    SetMatchStarted(false);
    SetPlayerDistance(0.0f);
}

} // namespace Game::CoinRush
