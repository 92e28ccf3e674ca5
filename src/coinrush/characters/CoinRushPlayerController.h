#pragma once

#include "coinrush/characters/CoinRushCharacterController.h"
#include "engine/core/Math.h"
#include "engine/core/Routines.h"
#include "engine/scene/Template.h"

namespace Game {
struct GameUpgrades;
}

namespace Game::CoinRush {

struct CharacterStats;
class CoinRushPlayerIndicator;

/// Lets the finger drive the player's runner: a drag runs that way, lifting the finger stops it. Every bot that it
/// knocks down makes it rage and pops a coin over its head.
class CoinRushPlayerController : public CoinRushCharacterController {
public:
    static inline Engine::StaticEvent<> CharacterStopped; ///< The finger was lifted, or the controller went away.

    Engine::Template IndicatorTemplate; ///< Has a `CoinRushPlayerIndicator`.
    Engine::Ref<Engine::SceneObject> CoinObject;
    float CoinDuration = 0.5f; ///< Seconds at full size.

    Engine::Ref<CoinRushPlayerIndicator> Indicator() const { return _indicator; }
    bool InputEnabled() const { return _inputEnabled; }

    /// Speed upgrades raise every top speed, agility upgrades the acceleration, the turning and the charge.
    static CharacterStats PlayerUpgradeHandler(CharacterStats base, const GameUpgrades& upgrades);

    void CoinRushStarted();
    void EnableInput();
    void ShowCoin();

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void OnDrag(Engine::Vec3 worldDirection, Engine::Vec3 screenDirection);
    void OnDragEnd();
    void OnPointerUp();
    void OnAgentRagdollEnabled(CoinRushCharacterController& knocked, CoinRushCharacterController& knocker);
    Engine::Routine CoinPop();

    Engine::RoutineId _coinRoutine = Engine::RoutineId::None;
    Engine::Ref<CoinRushPlayerIndicator> _indicator;
    bool _inputEnabled = false;
    bool _matchStart = false;
};

} // namespace Game::CoinRush
