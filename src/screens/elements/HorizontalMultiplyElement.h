#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <span>
#include <vector>

namespace Engine {
class AnchoredRect;
class SceneObject;
} // namespace Engine

namespace Game {

/// A stretch of the gauge, ends included, and what it multiplies the coins by.
struct BonusArea {
    float BonusAreaStart = 0.0f;
    float BonusAreaEnd = 0.0f;
    int RewardMultiplier = 0;

    bool IsArrowInArea(float x) const { return BonusAreaStart <= x && x <= BonusAreaEnd; }
};

/// The multiplier gauge of the tap-timing result: an arrow that sweeps to and fro over its bonus areas.
struct HorizontalMultiplyElement {
    static constexpr float SweepSeconds = 0.96f; ///< One way.

    std::vector<BonusArea> BonusAreas; ///< Expected to cover the sweep; on a shared edge the earlier counts.
    Engine::Ref<Engine::SceneObject> MultiplyElementContainer;
    Engine::Ref<Engine::AnchoredRect> Gauge; ///< The arrow.
    float StartingPosition = 0.0f;           ///< Of the arrow's anchored x.
    float EndingPosition = 0.0f;
    Engine::Ease EaseType = Engine::Ease::Linear;

    /// Areas of one width side by side, one for each multiplier, that cover `start` to `end` to the last bit.
    static std::vector<BonusArea> EvenAreas(float start, float end, std::span<const int> multipliers);

    /// From the starting position, for ever.
    void StartArrowMovement();
    /// Where it is.
    void Stop();
    /// The area under the arrow; the default one, which multiplies by 0, when it is under none.
    BonusArea GetCurrentAreaFromList() const;

private:
    Engine::Tween _sweep;
};

} // namespace Game
