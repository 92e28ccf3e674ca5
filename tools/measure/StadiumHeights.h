#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game {

/// How high what stands on a stadium's ground rises (its stands, flags and scenery, but the boards, which fade out of
/// the way), over a grid in the pitch's own units, each taken as solid down to the ground. It tells what hides the
/// ground from an eye.
class StadiumHeights {
public:
    /// Of the looks that `pitch` carries, but its ground.
    explicit StadiumHeights(const Engine::SceneObject& pitch);

    /// At a point of the ground in the pitch's own units; 0 off the grid.
    float At(Engine::Vec2 point) const;

    /// Whether something stands between `eye` and `point`, both in the pitch's own units.
    bool Hides(Engine::Vec3 eye, Engine::Vec3 point) const;

private:
    void Raise(Engine::Vec3 point);

    std::vector<float> _heights;
    float _tallest = 0.0f;
};

} // namespace Game
