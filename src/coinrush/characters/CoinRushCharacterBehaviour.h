#pragma once

#include "coinrush/CharacterStats.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class Rigidbody;
class StateMachine;
} // namespace Engine

namespace Game {
class HatItemData;
class PlayerBodyBehaviour;
class UniformItemData;
} // namespace Game

namespace Game::CoinRush {

/// A Coin Rush runner, the player's or a bot's: it runs the way it is told, faster the longer it runs, and turns at a
/// limited rate. Its controller decides everything.
class CoinRushCharacterBehaviour : public Engine::Component {
public:
    enum SpeedLevels { Start = 0, Charged = 1, Raging = 2 };

    static inline Engine::StaticEvent<CoinRushCharacterBehaviour&> CharacterRaging; ///< It reached the third level.

    std::shared_ptr<const CharacterConfiguration> Parameters;
    Engine::Ref<PlayerBodyBehaviour> CharacterBody;
    Engine::Ref<Engine::Rigidbody> RigidBody;
    Engine::Ref<Engine::StateMachine> Animator;
    bool IsBot = false; ///< Wears the bots' outfit, and the bots' set.

    const CharacterStats& Stats() const { return _characterStats; }
    bool IsMoving() const { return _move; }
    float Charge() const { return _charge; }
    float Speed() const { return _speed; }
    int SpeedLevel() const { return _speedLevel; }
    Engine::Vec3 TargetDirection() const { return _targetDirection; }
    Engine::Ref<UniformItemData> Uniform() const { return _uniform; }
    Engine::Ref<HatItemData> Hat() const { return _hat; }

    /// Runs that way; a direction of 0.1 or shorter changes nothing.
    void Move(Engine::Vec3 targetDirection);
    void Halt();
    /// The third speed level, only while running.
    void TryRaging();
    void SetSkinData(Engine::Ref<UniformItemData> uniform, Engine::Ref<HatItemData> hat);
    void SetSpeedLevel(int level);
    float GetMaxSpeed() const;
    float GetInitialSpeedLimit() const { return _characterStats.RunningSpeedThresholds.front(); }
    CharacterStats GetOriginalStats() const { return Parameters->Stats; }
    void UpdateStats(CharacterStats stats) { _characterStats = std::move(stats); }
    static bool ValidateMovementInput(Engine::Vec3 direction) { return glm::length(direction) > MinimumInput; }
    void Celebrate();
    /// Stands, unturned and still.
    void Reset();

    /// The physics step: speed, facing and velocity. Public for tests, which step it themselves.
    void Step(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override { Step(Engine::Time::FixedDeltaTime); }
    void OnUpdate() override;

private:
    static constexpr float MinimumInput = 0.1f;
    static constexpr float StoppingFactor = 10.0f;

    std::string ChargeKey() const;
    Engine::Routine ChargeRoutine();

    CharacterStats _characterStats;
    Engine::Vec3 _targetDirection{};
    float _charge = 0.0f;
    float _speed = 0.0f;
    bool _move = false;
    int _speedLevel = Start;
    Engine::Ref<UniformItemData> _uniform;
    Engine::Ref<HatItemData> _hat;
};

} // namespace Game::CoinRush
