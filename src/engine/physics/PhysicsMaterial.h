#pragma once

namespace Engine {

/// How the values of two touching materials become one. Where they disagree, the later entry wins.
enum class Combine { Average, Minimum, Multiply, Maximum };

/// The surface of a collider.
struct PhysicsMaterial {
    float Friction = 0.6f;
    float Bounciness = 0.0f; ///< The share of the closing speed that a hit gives back.
    Combine FrictionCombine = Combine::Average;
    Combine BounceCombine = Combine::Average;

    bool operator==(const PhysicsMaterial&) const = default;
};

} // namespace Engine
