/*
 * Lays out a wave as a triangle filled row by row from its apex.
 */
#include "coinrush/SpawnPattern.h"

namespace Game::CoinRush {
using namespace Engine;

bool TriangleSpawnPattern::CanFit(int spawnCount) const {
    // Full rows n satisfy n * n + n - 2 * count = 0, whose discriminant is 1 + 8 * count, so every
    // count from zero up passes, even one that leaves the last row short.
    return SpawnPatterExtensions::IsQuadraticEquationHasSolution(1, 1, -2.0f * static_cast<float>(spawnCount));
}

std::vector<Vec3> TriangleSpawnPattern::GetPositions(int spawnCount, Vec3 spawnPosition, float yOffset) const {
    std::vector<Vec3> positions;
    for (int row = 0; static_cast<int>(positions.size()) < spawnCount; ++row) {
        for (int place = 0; place <= row && static_cast<int>(positions.size()) < spawnCount; ++place) {
            const auto a = static_cast<float>(row);
            const auto k = static_cast<float>(place);
            // Row 1 stands at x -3 and +3, z -3 from the apex.
            positions.emplace_back(spawnPosition.x + Spacing * k - RowSpacing * a, yOffset,
                                   spawnPosition.z - RowSpacing * a);
        }
    }
    return positions;
}

} // namespace Game::CoinRush
