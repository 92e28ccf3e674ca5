/*
 * Ties each enumerator to a named, typed graph parameter purely by position. A context speaks in
 * enumerators, and the lookup turns each into the name that the graph declares. An enumerator
 * added, removed or moved therefore needs the same change in the table, and in the table's size.
 */
#pragma once

#include "engine/animation/StateGraph.h"

#include <array>
#include <string_view>

namespace Game {

/// What a bot's context tells its decision graph.
enum class StateMachineParameters {
    AssignedGoalKeeper,
    AssignedDefensivePlayer,
    AssignedOffensivePlayer,
    HasTarget,
    Ready,
    Reset,
    MatchStarted,
    MatchEnded,
    TeamHasBall,
    HasBall,
    FullCharged,
    ShotFired,
    TargetDistance,
    BallFieldPosPercentage,
    Tackled,
    Goal,
    Happy,
    Sad,
    TeamHasPlayer,
    Hybernate,
    Hybernating,
};

// A row that gives just a name is a Bool; triggers and floats have to state their type.
struct BotParameter {
    std::string_view Name;
    Engine::ParameterType Type = Engine::ParameterType::Bool;
};

/// What every decision graph declares, in the order of `StateMachineParameters`.
inline constexpr std::array<BotParameter, 21> BotParameters{{
    {"AssignedGoalKeeper"},
    {"AssignedDefensivePlayer"},
    {"AssignedOffensivePlayer"},
    {"HasTarget"},
    {"Ready"},
    {"Reset", Engine::ParameterType::Trigger},
    {"MatchStarted"},
    {"MatchEnded"},
    {"TeamHasBall"},
    {"HasBall"},
    {"FullCharged"},
    {"ShotFired", Engine::ParameterType::Trigger},
    {"TargetDistance", Engine::ParameterType::Float},
    {"BallFieldPosPercentage", Engine::ParameterType::Float},
    {"Tackled"},
    {"Goal"},
    {"Happy"},
    {"Sad"},
    {"TeamHasPlayer"},
    {"Hybernate", Engine::ParameterType::Trigger},
    {"Hybernating"},
}};

constexpr Engine::ParameterId IdOf(StateMachineParameters parameter) {
    // The enumerator's value is the row number: HasTarget is 3, which picks the fourth row.
    return BotParameters[static_cast<std::size_t>(parameter)].Name;
}

} // namespace Game
