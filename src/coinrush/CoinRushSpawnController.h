#pragma once

#include "coinrush/SpawnPattern.h"
#include "engine/core/Bounds.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game::CoinRush {

class CoinRushCharacterBehaviour;

/// Places the player's runner and the waves of bots of one Coin Rush, in a play area that is the middle of the pitch.
/// Waves come ahead of the player while it is in the back half, and from behind once it is past the middle.
class CoinRushSpawnController {
public:
    static constexpr float MinDistanceToPlayer = 20.0f;
    static constexpr int MaxTries = 100;
    static constexpr Engine::Vec2 MapScaler{0.4f, 0.55f};
    static constexpr Engine::Vec2 FrontAreaHorizontal{-0.5f, 0.5f};
    static constexpr Engine::Vec2 FrontAreaVertical{0.5f, 1.5f};
    static constexpr Engine::Vec2 BehindAreaHorizontal{-0.8f, 0.8f};
    static constexpr Engine::Vec2 BehindAreaVertical{-0.3f, -1.0f};
    static constexpr float BehindAreaSpawnThreshold = 0.1f;

    /// Bots in a wave. Fewer than one takes the default, since a wave of none has no middle.
    static int WaveBotCount();
    /// Seconds from one wave to the next. None or less takes the default, which would bring a wave every frame.
    static float SpawnInterval();

    /// From the world bounds of the stadium's ground.
    explicit CoinRushSpawnController(const Engine::Bounds& fieldBounds);
    ~CoinRushSpawnController();

    Engine::Ref<CoinRushCharacterBehaviour> Player() const { return _player; }
    const std::vector<Engine::Ref<CoinRushCharacterBehaviour>>& Bots() const { return _bots; }

    /// The player's ground position, held inside the play area.
    Engine::Vec2 PlayerPosition() const;
    /// About -1 to 1 across the play area.
    Engine::Vec2 PlayerPositionPercentage() const;

    void InitialSpawn();
    /// One wave every interval, for as long as it runs, and none once `playSeconds` of play have passed.
    Engine::Routine BotSpawnRoutine(float playSeconds);
    /// `horizontal` and `vertical` are ranges in half-sizes of the play area from the middle of the pitch.
    void SpawnWave(int spawnCount, Engine::Vec2 horizontal, Engine::Vec2 vertical);
    static Engine::Vec3 GetMidPoint(const std::vector<Engine::Vec3>& positions);
    /// Every bot and the player go back to the pool, or are destroyed when already there.
    void DisposePlayers();

    Engine::Vec3 SpawnPosition() const { return _spawnPosition; }

private:
    Engine::Vec3 PlayerPoint() const;

    Engine::Ref<CoinRushCharacterBehaviour> _player;
    std::vector<Engine::Ref<CoinRushCharacterBehaviour>> _bots;
    float _yOffset = 0.0f;
    Engine::Vec2 _fieldMin, _fieldMax, _fieldHalfSize;
    Engine::Bounds _fieldBounds;
    Engine::Vec3 _spawnPosition{};
    std::vector<std::unique_ptr<SpawnPattern>> _spawnPatterns;
    Engine::Ref<Engine::SceneObject> _botParent;
};

} // namespace Game::CoinRush
