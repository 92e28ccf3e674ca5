#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Game::CoinRush {

/// How the bots of a wave stand around its spawn point.
class SpawnPattern {
public:
    virtual ~SpawnPattern() = default;
    virtual bool CanFit(int spawnCount) const = 0;
    virtual std::vector<Engine::Vec3> GetPositions(int spawnCount, Engine::Vec3 spawnPosition, float yOffset) const = 0;
};

/// Rows of one, two, three and so on, 6 apart in a row and 3 between rows, with the apex at the spawn point.
class TriangleSpawnPattern final : public SpawnPattern {
public:
    static constexpr float Spacing = 6.0f;
    static constexpr float RowSpacing = 3.0f;

    bool CanFit(int spawnCount) const override;
    std::vector<Engine::Vec3> GetPositions(int spawnCount, Engine::Vec3 spawnPosition, float yOffset) const override;
};

namespace SpawnPatterExtensions {
inline bool IsQuadraticEquationHasSolution(float a, float b, float c) {
    return b * b - 4 * a * c >= 0;
}
} // namespace SpawnPatterExtensions

} // namespace Game::CoinRush
