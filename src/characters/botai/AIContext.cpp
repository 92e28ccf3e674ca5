/*
 * Keeps one bot's knowledge as a table of floats and mirrors it into the parameters of its
 * decision graph. Writes go through Set, which stores the value and forwards it when the installed
 * graph declares that parameter. Installing a graph maps the parameter names, resets the situation
 * and, after a delay, hands the graph's states their context. The field has to be set before the
 * goals.
 */
#include "characters/botai/AIContext.h"

#include "characters/botai/StateMachineExtensions.h"
#include "data/GameConfig.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "match/GameFieldBehaviour.h"
#include "match/difficulty/BotBehaviourConfig.h"

#include <fmt/core.h>

namespace Game {

using namespace Engine;
using Orvanta::CoroutineController;
using Parameter = StateMachineParameters;

namespace {

const Orvanta::OrvLog Logger{"AIContext", Orvanta::DebugLevels::Error};

constexpr float ReadyDelay = 1.0f;
constexpr float ReactionRange = 10.0f;

/// Each point of a defender's chasing ability takes this share off its cooldown.
constexpr float CooldownCutPerAbility = 0.1f;

} // namespace

void AIContext::SetField(GameFieldBehaviour& field) {
    _field = &field;
}

void AIContext::SetGoals(Side side) {
    _ownGoal = &_field->HomeGoalCollider()->Owner();
    _opponentGoal = &_field->AwayGoalCollider()->Owner();
    // Any side other than Away keeps the home goal as its own.
    if (side == Side::Away)
        std::swap(_ownGoal, _opponentGoal);
}

void AIContext::SetBotBehaviourConfig(std::shared_ptr<BotBehaviourConfig> config) {
    // Assigned before the graph is installed, because SetController ends in SetTarget, which reads
    // the configuration for a defender.
    Config = std::move(config);
    SetController(Config->StateMachine);
}

void AIContext::SetController(std::shared_ptr<const StateGraph> graph) {
    _stateMachine = _agent.GetStateMachine();
    // On a machine already in use, the old graph's states are disabled and a pending start is
    // cancelled before SetGraph replaces that graph.
    if (_stateMachine)
        Dispose();
    else
        _stateMachine = &_agent.AddStateMachine();
    _stateMachine->SetGraph(std::move(graph));
    // Must come before Reset: Set forwards through these ids, so without them the reset values
    // would stay in the table and not reach the graph.
    PopulateStateMachineParams();
    Reset();

    const auto getReady = [this] {
        if (!_stateMachine)
            return;
        StateMachineExtensions::ConfigureAllStateBehaviours(*this, *_stateMachine);
        StateMachineExtensions::EnableAllStateBehaviours(*this, *_stateMachine);
        // Raised last, so that the states are configured and enabled by the time the graph sees
        // it.
        Set(Parameter::Ready, true);
    };
    // The callback captures this context, so WhileAlive guards it against the context's end during
    // the delay. The key lets Dispose cancel it.
    CoroutineController::DoAfterGivenTime(ReadyDelay, WhileAlive(this, getReady), InitKey());
}

void AIContext::PopulateStateMachineParams() {
    // Ids of the former graph must go, or Set would keep writing parameters that the new graph may
    // lack.
    _parameterIds = {};
    const StateGraph& graph = *_stateMachine->Graph();
    for (const StateGraph::Parameter& declared : graph.Parameters) {
        // The position in BotParameters becomes the index that Set derives from the enum, so the
        // array and the enum must keep the same order.
        const auto known = std::ranges::find(BotParameters, declared.Name, &BotParameter::Name);
        if (known == BotParameters.end())
            Logger.Error(
                fmt::format("StateMachineParameters enum does not have an entry for \"{}\" parameter.", declared.Name));
        else if (std::exchange(_parameterIds[known - BotParameters.begin()], ParameterId(known->Name)))
            Logger.Error(fmt::format("{} has duplicate parameter entry for \"{}\".", graph.Name, declared.Name));
    }
}

void AIContext::Dispose() {
    if (_stateMachine)
        StateMachineExtensions::DisableAllStateBehaviours(*this, *_stateMachine);
    if (CoroutineController::IsCoroutineRunning(InitKey()))
        CoroutineController::StopCoroutine(InitKey());
}

std::string AIContext::InitKey() const {
    return "InitAIContext_" + std::to_string(InstanceId());
}

void AIContext::Set(Parameter parameter, float value) {
    const auto index = static_cast<std::size_t>(parameter);
    // Stored even when the graph has no such parameter, so Is and Get work regardless of the
    // graph.
    _values[index] = value;
    if (const std::optional<ParameterId>& id = _parameterIds[index]; id && _stateMachine)
        _stateMachine->SetFloat(*id, value);
}

void AIContext::SetRole(RoleType role) {
    // All three flags are written each time, so a new role clears the former one.
    Set(Parameter::AssignedGoalKeeper, role == RoleType::GoalKeeper);
    Set(Parameter::AssignedDefensivePlayer, role == RoleType::DefensivePlayer);
    Set(Parameter::AssignedOffensivePlayer, role == RoleType::OffensivePlayer);
}

void AIContext::SetTarget(Ref<SceneObject> target) {
    const GameConfig& config = GameConfig::Instance();
    _target = target;

    const float reach = config.BotFollowOffsetValue;
    const auto drawOffset = [reach] {
        const float offset = Random::Range(-reach, reach);
        // Draws from zero upwards are lifted to at least half the reach: with a reach of 4, 1
        // becomes 2 and 3 stays, while -1 remains -1.
        return offset >= 0.0f ? std::max(offset, reach * 0.5f) : offset;
    };
    _targetOffset.x = drawOffset();
    _targetOffset.z = drawOffset();

    float cooldown = config.BotChaseDecisionCooldown;
    // The role must be set before the target for this to count. With a cooldown of 2 seconds, an
    // ability of 3 gives 1.4; an ability of 8 would give 0.4 and is held at half, 1.0. The random
    // spread comes after the clamp, so the result can still drop to 0.9.
    if (Is(Parameter::AssignedDefensivePlayer)) {
        const float shortened = cooldown * (1.0f - CooldownCutPerAbility * Config->BotStats.ChasingAbility);
        cooldown = Math::Clamp(shortened, cooldown * 0.5f, cooldown);
    }
    _chaseDecisionCooldown = cooldown * Random::Range(0.9f, 1.1f);
    Set(Parameter::HasTarget, static_cast<bool>(target));
}

bool AIContext::IsTargetInReactionRange() const {
    return _target && glm::distance(_agent.GetTransform().Position(), _target->Position()) < ReactionRange;
}

void AIContext::Reset() {
    // Role, Ready and the match flags survive a reset. The graph is told to decide again last,
    // after the old situation is cleared.
    SetTarget(nullptr);
    for (const Parameter parameter : {Parameter::FullCharged, Parameter::TeamHasBall, Parameter::HasBall,
                                      Parameter::Goal, Parameter::Happy, Parameter::Sad})
        Set(parameter, false);
    InvalidateState();
}

void AIContext::Hybernate() {
    // WakeUp lowers only this flag, which therefore marks the whole time that somebody else
    // steers.
    Set(Parameter::Hybernating, true);
    Set(Parameter::Hybernate, true);
}

} // namespace Game
