#pragma once

#include "coinrush/CoinRushSpawnController.h"
#include "coinrush/CoinRushStatistics.h"
#include "coinrush/characters/CoinRushCharacterBehaviour.h"
#include "data/models/TeamData.h"
#include "engine/core/Event.h"

#include <memory>
#include <utility>

namespace Game {
class GameFieldBehaviour;
class HatItemData;
class UniformItemData;
} // namespace Game

namespace Game::CoinRush {

class CoinRushCharacterController;

/// One Coin Rush, from the versus screen to the result: it prices a knock-down, dresses both sides, runs the clock and
/// the waves, and at time-out credits the coins and opens the result.
class CoinRushController : public Engine::Object {
public:
    static inline Engine::StaticEvent<> MatchStarted;
    static inline Engine::StaticEvent<const CoinRushStatistics&> MatchEnded; ///< Before the coins are credited.
    static inline Engine::StaticEvent<int> EarnedCoinChanged;                ///< The new total.

    static constexpr const char* BotSpawnRoutineKey = "CrBotSpawnRoutine";
    static constexpr const char* RemainingTimeRoutineKey = "CrRemainingTimeRoutine";
    static constexpr const char* MatchEndRoutineKey = "CrMatchEndRoutine";

    Engine::Ref<UniformItemData> PlayerUniform, BotUniform;
    Engine::Ref<HatItemData> PlayerHat, BotHat;

    explicit CoinRushController(GameFieldBehaviour& stadium);
    ~CoinRushController() override;

    float RemainingTime() const { return _remainingTime; }
    bool IsMatchStarted() const { return _isMatchStarted; }
    int EarnedCoin() const { return _earnedCoin; }
    int KnockOutCoinBonus() const { return _knockOutCoinBonus; }
    Engine::Ref<CoinRushCharacterBehaviour> Player() const { return SpawnController->Player(); }

    /// Coins for one knock-down: all bots of all waves earn the scaler's worth of win rewards at that level.
    static int KnockOutBonus(float winReward);

    void StartMatch();
    void OnKnockDown(CoinRushCharacterController& knocked, CoinRushCharacterController& knocker);
    /// The player's team, and the rushed team in the bots' outfit.
    std::pair<TeamData, TeamData> PrepareUniforms();
    void Dispose();

    std::unique_ptr<CoinRushSpawnController> SpawnController;

private:
    Engine::Routine RemainingTimeRoutine();
    Engine::Routine MatchEndRoutine();

    float _remainingTime = 0.0f;
    int _earnedCoin = 0;
    int _knockOutCoinBonus = 0;
    bool _isMatchStarted = false;
};

} // namespace Game::CoinRush
