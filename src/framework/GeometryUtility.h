#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Random.h"

namespace Game::GeometryUtility {

inline Engine::Vec3 RandomPoint(const Engine::Bounds& box) {
    const float x = Engine::Random::Range(box.Min.x, box.Max.x);
    const float y = Engine::Random::Range(box.Min.y, box.Max.y);
    const float z = Engine::Random::Range(box.Min.z, box.Max.z);
    return {x, y, z};
}

} // namespace Game::GeometryUtility
