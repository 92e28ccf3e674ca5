#include "engine/camera/SlideConstraint.h"

#include <algorithm>

namespace Engine {
namespace {

/// In units of the world: a slide that misses a side by less still counts as within it.
constexpr float Tolerance = 1e-3f;

bool HoldsAll(const std::vector<SlideSide>& sides, Vec2 slide) {
    return std::ranges::all_of(sides, [slide](const SlideSide& side) { return side.Holds(slide); });
}

/// The slide nearest to `wanted` that keeps to every side; none when no slide does. The region is convex, so the
/// nearest point is `wanted` itself, the foot of `wanted` on one side, or a corner where two sides meet.
std::optional<Vec2> NearestWithin(const std::vector<SlideSide>& sides, Vec2 wanted) {
    if (HoldsAll(sides, wanted))
        return wanted;
    std::optional<Vec2> nearest;
    float nearestDistance = 0.0f;
    const auto consider = [&](Vec2 slide) {
        const float distance = glm::distance(slide, wanted);
        if ((!nearest || distance < nearestDistance) && HoldsAll(sides, slide)) {
            nearest = slide;
            nearestDistance = distance;
        }
    };
    for (std::size_t first = 0; first < sides.size(); ++first) {
        const SlideSide& a = sides[first];
        const float length = glm::dot(a.Normal, a.Normal);
        if (length < 1e-12f)
            continue;
        consider(wanted - a.Normal * ((glm::dot(a.Normal, wanted) - a.Limit) / length));
        for (std::size_t second = first + 1; second < sides.size(); ++second) {
            const SlideSide& b = sides[second];
            const float determinant = a.Normal.x * b.Normal.y - a.Normal.y * b.Normal.x;
            if (std::abs(determinant) < 1e-9f)
                continue;
            consider(Vec2(a.Limit * b.Normal.y - b.Limit * a.Normal.y, a.Normal.x * b.Limit - b.Normal.x * a.Limit) /
                     determinant);
        }
    }
    return nearest;
}

} // namespace

bool SlideSide::Holds(Vec2 slide) const {
    return glm::dot(Normal, slide) <= Limit + Tolerance;
}

SolvedSlide SolveSlide(std::vector<SlideConstraint> constraints, Vec2 wanted) {
    std::ranges::stable_sort(constraints, std::ranges::greater(), &SlideConstraint::Priority);
    // The constraints kept are always the first `kept`, and those of one priority go together.
    for (std::size_t kept = constraints.size();; --kept) {
        if (kept < constraints.size() && kept > 0 && constraints[kept].Priority == constraints[kept - 1].Priority)
            continue;
        Vec2 goal = wanted;
        for (std::size_t given = kept; given < constraints.size(); ++given) {
            if (constraints[given].Approached)
                goal = NearestWithin(constraints[given].Sides, goal).value_or(goal);
        }
        std::vector<SlideSide> sides;
        for (std::size_t index = 0; index < kept; ++index)
            sides.insert(sides.end(), constraints[index].Sides.begin(), constraints[index].Sides.end());
        if (const std::optional<Vec2> slide = NearestWithin(sides, goal))
            return {*slide, kept > 0 ? std::optional(constraints[kept - 1].Priority) : std::nullopt};
        if (kept == 0)
            return {goal, std::nullopt};
    }
}

} // namespace Engine
