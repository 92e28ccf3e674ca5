#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

/// What a particle system gives off. Lengths and speeds grow with its object's scale.
struct ParticleSettings {
    /// Each particle gets its own value between the two.
    struct Range {
        float Min = 0.0f;
        float Max = 0.0f;
    };

    bool PlayOnEnable = false;
    bool Looping = false;       ///< Keeps giving off `Rate` until it is stopped.
    float Duration = 0.0f;      ///< Seconds for which it gives off `Rate` when it does not loop.
    float Rate = 0.0f;          ///< Particles a second.
    int Burst = 0;              ///< Particles given off at once when it begins to play.
    bool FollowsObject = false; ///< The particles move with the object instead of staying behind in the world.
    bool RealTime = false;      ///< Ignores the time scale.

    Vec3 Volume;               ///< Half the size of the box that particles start in.
    Vec3 Direction = Math::Up; ///< In the object's frame.
    float Spread = 0.0f;       ///< Degrees that a particle's way may differ from `Direction`; 180 is all round.
    Range Speed;
    Range Lifetime{1.0f, 1.0f}; ///< Seconds.
    float Gravity = 0.0f;       ///< Downward acceleration; negative rises.
    float Drag = 0.0f;          ///< The share of its speed that a particle loses in a second, compounded.

    Range Size{1.0f, 1.0f};
    float EndSize = 1.0f; ///< The factor that its size has reached when it ends.
    Range Spin;           ///< Degrees a second. Particles that spin start at any angle.
    bool Flutter = false; ///< Tumbles like a scrap of paper.

    std::vector<Color> Tints{Colors::White}; ///< Each particle gets one of them.
    Color EndTint;                           ///< What its tint has been multiplied by when it ends.
    float FadeShare = 0.3f;                  ///< The last share of its life, in which it fades out.
};

} // namespace Engine
