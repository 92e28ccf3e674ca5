#pragma once

#include "characters/botai/INpcAgent.h"
#include "characters/botai/StateMachineParameters.h"
#include "engine/core/Ref.h"
#include "match/RoleType.h"

#include <optional>

namespace Game {

struct BotBehaviourConfig;
class GameFieldBehaviour;

/// What one bot knows. Its agent writes it, its decision graph tests it, and the graph's states read it.
class AIContext final : public Engine::Object {
public:
    explicit AIContext(INpcAgent& agent) : _agent(agent) {}

    int ActingFrame = 0; ///< The frame in each cycle of `BotActingFrames` on which this bot's states act.
    std::shared_ptr<BotBehaviourConfig> Config;
    Engine::Ref<CharacterBehaviour> MarkedPlayer; ///< The opponent that it marks, or after a goal the scorer.

    INpcAgent& Agent() const { return _agent; }
    Engine::Ref<GameFieldBehaviour> Field() const { return _field; }
    void SetField(GameFieldBehaviour& field);
    void SetGoals(Side side);
    Engine::Ref<Engine::SceneObject> OwnGoal() const { return _ownGoal; }
    Engine::Ref<Engine::SceneObject> OpponentGoal() const { return _opponentGoal; }

    void SetBotBehaviourConfig(std::shared_ptr<BotBehaviourConfig> config);

    /// Installs a decision graph. Its states get this context a second later, when `Ready` turns true.
    void SetController(std::shared_ptr<const Engine::StateGraph> graph);
    void Dispose();

    /// Stores a value and writes it to the graph, if that has the parameter.
    void Set(StateMachineParameters parameter, bool value) { Set(parameter, value ? 1.0f : 0.0f); }
    void Set(StateMachineParameters parameter, float value);
    bool Is(StateMachineParameters parameter) const { return Get(parameter) != 0.0f; }
    float Get(StateMachineParameters parameter) const { return _values[static_cast<std::size_t>(parameter)]; }

    void SetRole(RoleType role);

    /// What it chases: the ball, or none. Every assignment draws a new offset and cooldown.
    Engine::Ref<Engine::SceneObject> Target() const { return _target; }
    void SetTarget(Engine::Ref<Engine::SceneObject> target);
    Engine::Vec3 TargetOffset() const { return _targetOffset; }
    float ChaseDecisionCooldown() const { return _chaseDecisionCooldown; } ///< Seconds for which it keeps a course.
    bool IsTargetInReactionRange() const;

    /// Forgets the ball and the goal, and makes the graph think again.
    void Reset();
    void InvalidateState() { Set(StateMachineParameters::Reset, true); }
    void ShotFired() { Set(StateMachineParameters::ShotFired, true); }

    /// While somebody else steers the character.
    void Hybernate();
    void WakeUp() { Set(StateMachineParameters::Hybernating, false); }

private:
    void PopulateStateMachineParams();
    std::string InitKey() const;

    INpcAgent& _agent;
    Engine::Ref<Engine::StateMachine> _stateMachine;
    Engine::Ref<GameFieldBehaviour> _field;
    Engine::Ref<Engine::SceneObject> _target, _opponentGoal, _ownGoal;
    Engine::Vec3 _targetOffset;
    float _chaseDecisionCooldown = 0.0f;
    std::array<std::optional<Engine::ParameterId>, BotParameters.size()> _parameterIds;
    std::array<float, BotParameters.size()> _values{};
};

} // namespace Game
