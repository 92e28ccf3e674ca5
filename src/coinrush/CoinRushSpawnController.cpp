/*
 * Shrinks the ground's bounds to a play area and fills it with the player and waves of pooled
 * bots. BotSpawnRoutine turns the player's place in that area into ranges, and SpawnWave turns the
 * ranges into a spawn point, a formation and spawned bots. Until InitialSpawn has set the player,
 * the middle of the field stands in for it. SpawnWave lists its bots in the same vector that
 * DisposePlayers later walks to hand them back.
 */
#include "coinrush/CoinRushSpawnController.h"

#include "coinrush/characters/CoinRushCharacterBehaviour.h"
#include "data/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/OrvObjectPoolManager.h"
#include "match/SceneController.h"

#include <fmt/core.h>

namespace Game::CoinRush {
using namespace Engine;
using Orvanta::OrvObjectPoolManager;

int CoinRushSpawnController::WaveBotCount() {
    const int count = GameConfig::Instance().CrWaveBotCount;
    return count >= 1 ? count : GameConfig::Instance().CrWaveBotCount.DefaultValue();
}

float CoinRushSpawnController::SpawnInterval() {
    const float interval = GameConfig::Instance().CrSpawnInterval;
    return interval > 0.0f ? interval : GameConfig::Instance().CrSpawnInterval.DefaultValue();
}

CoinRushSpawnController::CoinRushSpawnController(const Bounds& fieldBounds)
    : _fieldMin(fieldBounds.Min.x * MapScaler.x, fieldBounds.Min.z * MapScaler.y),
      _fieldMax(fieldBounds.Max.x * MapScaler.x, fieldBounds.Max.z * MapScaler.y), _fieldBounds(fieldBounds) {
    // On a ground running from -50 to 50 in x, the play area runs from -20 to 20 and the half-size
    // is 20.
    _fieldHalfSize = {_fieldMax.x - fieldBounds.Center().x, _fieldMax.y - fieldBounds.Center().z};
    _spawnPatterns.push_back(std::make_unique<TriangleSpawnPattern>());
    _botParent = &Scene::Create("CoinRushWave");
}

CoinRushSpawnController::~CoinRushSpawnController() = default;

Vec3 CoinRushSpawnController::PlayerPoint() const {
    return _player ? _player->Owner().Position() : _fieldBounds.Center();
}

Vec2 CoinRushSpawnController::PlayerPosition() const {
    const Vec3 at = PlayerPoint();
    // A player outside the play area counts as standing on its edge, which keeps the wave ranges
    // built from this position near the area.
    return {std::clamp(at.x, _fieldMin.x, _fieldMax.x), std::clamp(at.z, _fieldMin.y, _fieldMax.y)};
}

Vec2 CoinRushSpawnController::PlayerPositionPercentage() const {
    const Vec2 at = PlayerPosition();
    const Vec3 centre = _fieldBounds.Center();
    const Vec3 size = _fieldBounds.Size();
    // On a ground 100 long in z and centred on the origin, the half-length is 0.55 * 100 * 0.5 =
    // 27.5, so a player at z 5.5 gives 0.2.
    return {(at.x - centre.x) / (MapScaler.x * size.x * 0.5f), (at.y - centre.z) / (MapScaler.y * size.z * 0.5f)};
}

void CoinRushSpawnController::InitialSpawn() {
    // The player has to exist before the first wave, because SpawnWave keeps its distance from it
    // and turns the bots towards it.
    _player =
        &OrvObjectPoolManager::Spawn(SceneController::Instance()->CoinRushPlayer).Require<CoinRushCharacterBehaviour>();
    SpawnWave(WaveBotCount(), {-0.3f, 0.3f}, {0.0f, 1.0f});
}

Routine CoinRushSpawnController::BotSpawnRoutine(float playSeconds) {
    // In double: a float sum of frame lengths strays further from the clock with every frame it adds.
    double timer = 0.0;
    // Never reset, unlike the wave timer: it measures the whole play time.
    double played = 0.0;
    while (true) {
        timer += Time::DeltaTime();
        played += Time::DeltaTime();
        // However the frames fall, a wave due once play is over would be one more than the rush has, shown for the
        // frame or two until the end takes the bots away.
        if (played < playSeconds && timer > SpawnInterval()) {
            const Vec2 p = PlayerPositionPercentage();
            Log::Message(fmt::format("PlayerPercentage: ({}, {})", p.x, p.y));
            // Starts again from zero, so what a frame overshoots is dropped and waves lie slightly
            // more than an interval apart.
            timer = 0.0;
            // At p.y 0 the wave is placed from 0.5 to 1.5 half-sizes, which SpawnWave cuts to the
            // far edge at 1. At p.y 0.5 it is placed from 0.2 back to -0.5.
            const bool front = p.y < BehindAreaSpawnThreshold;
            const Vec2 horizontal = front ? FrontAreaHorizontal : BehindAreaHorizontal;
            const Vec2 vertical = front ? FrontAreaVertical : BehindAreaVertical;
            SpawnWave(WaveBotCount(), {p.x + horizontal.x, p.x + horizontal.y}, {p.y + vertical.x, p.y + vertical.y});
        }
        // The loop has no exit: after play time it idles until the routine is stopped from
        // outside.
        co_await NextFrame();
    }
}

void CoinRushSpawnController::SpawnWave(int spawnCount, Vec2 horizontal, Vec2 vertical) {
    const Vec3 c = _fieldBounds.Center();
    const Vec2 h = _fieldHalfSize;
    // Half-sizes become world coordinates here. With a centre of 0 and a half-size of 20, a range
    // of 0.4 to 1.4 becomes 8 to 28 and is cut to 8 to 20.
    const float x1 = std::clamp(c.x + horizontal.x * h.x, _fieldMin.x, _fieldMax.x);
    const float x2 = std::clamp(c.x + horizontal.y * h.x, _fieldMin.x, _fieldMax.x);
    const float z1 = std::clamp(c.z + vertical.x * h.y, _fieldMin.y, _fieldMax.y);
    const float z2 = std::clamp(c.z + vertical.y * h.y, _fieldMin.y, _fieldMax.y);

    // The real position, not the clamped one, so the distance below is true even when the player
    // has left the play area.
    const Vec3 player = PlayerPoint();
    for (int tries = 1;; ++tries) {
        // The ends are sorted because a range may run backwards, as the one behind the player does
        // from -0.3 to -1.
        _spawnPosition = {Random::Range(std::min(x1, x2), std::max(x1, x2)), _yOffset,
                          Random::Range(std::min(z1, z2), std::max(z1, z2))};
        // The last try is taken whatever its distance. Without this the loop would never end when
        // the whole range lies too close to the player.
        if (tries >= MaxTries) {
            Log::Message("Try Count Passed 100");
            break;
        }
        if (glm::length(_spawnPosition - Vec3(player.x, _yOffset, player.z)) >= MinDistanceToPlayer)
            break;
    }

    const SpawnPattern* pattern = nullptr;
    // The first pattern that fits wins. If none does, a random one is taken; the constructor adds
    // at least one, so there is always something to pick.
    for (const auto& candidate : _spawnPatterns) {
        if (candidate->CanFit(spawnCount)) {
            pattern = candidate.get();
            break;
        }
    }
    if (!pattern)
        pattern =
            _spawnPatterns[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_spawnPatterns.size())))].get();
    const std::vector<Vec3> positions = pattern->GetPositions(spawnCount, _spawnPosition, _yOffset);

    SceneObject& parent = *_botParent;
    // The parent serves as a pivot for the wave. It still has the last wave's rotation, which must
    // be cleared before the bots are attached, or the turn below would swing them by the
    // difference between the two.
    parent.SetRotation({});
    parent.SetPosition(GetMidPoint(positions));
    const Template& bot = SceneController::Instance()->CoinRushBot;
    for (const Vec3& position : positions) {
        SceneObject& instance = OrvObjectPoolManager::Spawn(bot);
        instance.SetPosition(position);
        instance.SetParent(&parent, Keep::World);
        // The list only grows, so a bot the pool hands out again can be in it twice.
        _bots.emplace_back(&instance.Require<CoinRushCharacterBehaviour>());
    }
    // Turning the parent swings the whole formation about its midpoint to face the player. A zero
    // vector gives no direction to face, so the formation then stays unturned.
    const Vec3 toPlayer = Math::Flat(player - parent.Position());
    if (glm::length(toPlayer) > 0.0f)
        parent.SetRotation(Math::LookRotation(Math::Normalized(toPlayer)));
    // The bots are let go where they stand; left attached, they would be dragged along when the
    // next wave moves the parent.
    while (parent.ChildCount() > 0)
        parent.Child(0).SetParent(nullptr, Keep::World);
}

Vec3 CoinRushSpawnController::GetMidPoint(const std::vector<Vec3>& positions) {
    Vec3 sum{};
    for (const Vec3& position : positions)
        sum += position;
    // No positions give the zero vector instead of a division by zero.
    return positions.empty() ? sum : sum / static_cast<float>(positions.size());
}

void CoinRushSpawnController::DisposePlayers() {
    // The pool takes back what is out, and destroys what it already holds; each bot goes through it once.
    const auto recycle = [](const Ref<CoinRushCharacterBehaviour>& character) {
        // Asking the pool first makes a second entry for the same bot harmless: after the first
        // recycle it no longer counts as spawned.
        if (character && OrvObjectPoolManager::IsSpawned(character->Owner()))
            OrvObjectPoolManager::Recycle(character->Owner());
    };
    recycle(_player);
    for (const Ref<CoinRushCharacterBehaviour>& bot : _bots)
        recycle(bot);
}

} // namespace Game::CoinRush
