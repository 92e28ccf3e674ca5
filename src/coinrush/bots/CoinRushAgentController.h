#pragma once

#include "coinrush/bots/AIContext.h"
#include "coinrush/characters/CoinRushCharacterController.h"
#include "engine/core/Math.h"

#include <memory>

namespace Game {
class RagdollHelper;
}

namespace Game::CoinRush {

class CoinRushCharacterDisposer;
struct CoinRushStatistics;

/// A bot of a wave. Its decision graph picks where to run, the player or away; when the running player touches it, it
/// flies up limp, which earns the coins, and is taken off the pitch once it lies on it.
class CoinRushAgentController : public CoinRushCharacterController, public IAiAgent {
public:
    static inline Engine::StaticEvent<CoinRushAgentController&> Falled; ///< A knocked-down bot reached the ground.

    static constexpr Engine::Vec3 RagdollForce{0.0f, 350.0f, 0.0f}; ///< The impulse of a knock-down.

    Engine::Ref<CoinRushCharacterDisposer> Disposer;
    Engine::Ref<RagdollHelper> Ragdoll;
    Engine::Ref<Engine::StateMachine> AiStateMachine;

    AIContext* Context() const { return _context.get(); }
    bool IsKnockedDown() const;

    Engine::SceneObject& GetTransform() override { return Owner(); }
    Engine::StateMachine& GetAiStateMachine() override { return *AiStateMachine; }
    CharacterStats GetStats() const override;

    void MoveTo(Engine::Vec3 position);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnCoinRushStarted();
    void OnCoinRushEnded(const CoinRushStatistics&);
    void OnControllerEnteredTrigger(CoinRushCharacterController& notifier, CoinRushCharacterController& touched);
    Engine::Routine FallDetectRoutine();

    std::unique_ptr<AIContext> _context;
    std::string _fallDetectRoutineKey;
};

} // namespace Game::CoinRush
