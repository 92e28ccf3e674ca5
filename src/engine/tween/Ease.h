#pragma once

namespace Engine {

/// The standard easing curves.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutExpo,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// The curve's value at `t` from 0 to 1: exactly 0 and 1 at the ends, and possibly outside them between.
float Evaluate(Ease ease, float t);

} // namespace Engine
