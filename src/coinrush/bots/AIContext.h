#pragma once

#include "coinrush/CharacterStats.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
class StateMachine;
} // namespace Engine

namespace Game::CoinRush {

/// A Coin Rush bot as its decision graph sees it.
class IAiAgent {
public:
    virtual ~IAiAgent() = default;
    virtual Engine::SceneObject& GetTransform() = 0;
    virtual Engine::StateMachine& GetAiStateMachine() = 0;
    virtual CharacterStats GetStats() const = 0;
};

/// What a Coin Rush bot's graph decides on: whether play has begun and how far off the player is. Its states write
/// the target to run to.
class AIContext : public Engine::Object {
public:
    explicit AIContext(IAiAgent& agent);

    IAiAgent& Agent() const { return _agent; }
    Engine::StateMachine& StateMachine() const { return _stateMachine; }

    bool MatchStarted() const { return _matchStarted; }
    void SetMatchStarted(bool started);
    float PlayerDistance() const { return _distance; }
    void SetPlayerDistance(float distance);

    Engine::Ref<Engine::SceneObject> Target;
    Engine::Ref<Engine::SceneObject> Player;

    void ToggleAI(bool on);
    void Reset();

private:
    IAiAgent& _agent;
    Engine::StateMachine& _stateMachine;
    bool _matchStarted = false;
    float _distance = 0.0f;
};

} // namespace Game::CoinRush
