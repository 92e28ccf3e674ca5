#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Engine {

/// One side of the region that a camera's slide over the ground (x and z) must stay in: the slides whose dot product
/// with `Normal` is at most `Limit`.
struct SlideSide {
    Vec2 Normal;
    float Limit = 0.0f;

    bool Holds(Vec2 slide) const;
};

/// What a slide must do, such as keep a subject inside the picture or the camera over its room: sides that are met
/// together or not at all, and how much it matters.
struct SlideConstraint {
    std::vector<SlideSide> Sides;
    int Priority = 0; ///< Where not all can be met, those of the lowest priority are given up first.
    /// Given up, it still draws the slide: the rest are met as near it as they allow, rather than as near the slide
    /// that was wanted.
    bool Approached = false;
};

/// A slide, and the lowest priority among the constraints that it meets: none when it meets none.
struct SolvedSlide {
    Vec2 Slide;
    std::optional<int> LowestMet;
};

/// The slide nearest to `wanted` that meets every constraint that it can: while the constraints cannot all be met at
/// once, those of the lowest priority left are given up.
SolvedSlide SolveSlide(std::vector<SlideConstraint> constraints, Vec2 wanted);

} // namespace Engine
