#include "engine/camera/CameraConfiner.h"

#include "engine/camera/SlideConstraint.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Engine {
namespace {

/// What gives way first where not everything can be had, lowest first.
enum Priority : int { AlsoClear, AlsoSeen, FollowLow, OverTheRoom, FollowClear, FollowSeen };

/// Steps of the search for how much closer a camera must come.
constexpr int CloserSteps = 12;

/// The axes of a camera's picture, in the world.
struct Axes {
    Vec3 Right, Up, Forward;

    explicit Axes(Quat rotation)
        : Right(rotation * Math::Right), Up(rotation * Math::Up), Forward(rotation * Math::Forward) {}
};

/// The sides within which every one of `points` stays inside the picture from `eye` whose edges have these slopes.
/// The picture is a pyramid, so each edge is a plane through the eye, and a point must be on its inner side after the
/// slide.
SlideConstraint InPicture(const std::vector<Vec3>& points, Vec3 eye, const Axes& axes, Vec2 slopes, Priority priority) {
    const std::array<Vec3, 4> edges = {axes.Right - axes.Forward * slopes.x, -axes.Right - axes.Forward * slopes.x,
                                       axes.Up - axes.Forward * slopes.y, -axes.Up - axes.Forward * slopes.y};
    SlideConstraint constraint{.Priority = priority};
    for (const Vec3& point : points) {
        for (const Vec3& edge : edges)
            constraint.Sides.push_back({-Vec2(edge.x, edge.z), -glm::dot(point - eye, edge)});
    }
    return constraint;
}

/// The sides within which every one of `points` stays below the top edge of the picture from `eye` that has this slope.
SlideConstraint BelowTop(const std::vector<Vec3>& points, Vec3 eye, const Axes& axes, float slope, Priority priority) {
    const Vec3 edge = axes.Up - axes.Forward * slope;
    SlideConstraint constraint{.Priority = priority};
    for (const Vec3& point : points)
        constraint.Sides.push_back({-Vec2(edge.x, edge.z), -glm::dot(point - eye, edge)});
    return constraint;
}

/// The sides within which a camera at `eye` stays over `room`; given up, the camera still comes as near it as it may.
SlideConstraint OverRoom(Vec3 eye, const Axes& axes, Vec2 slopes, const CameraRoom& room) {
    // How far behind the eye the lower edge of the picture, along its shallowest rays at the corners, first comes
    // down to the walls' height.
    Rect floor = room.Floor;
    const Vec3 corner = axes.Forward - axes.Up * slopes.y + axes.Right * slopes.x;
    const float drop = -corner.y / glm::length(Vec2(corner.x, corner.z));
    if (drop > 0.0f && eye.y > room.WallHeight) {
        const float back = std::min((eye.y - room.WallHeight) / drop, room.WallDepth);
        const Vec2 ahead = Math::Normalized(Vec2(axes.Forward.x, axes.Forward.z));
        floor.Min -= back * glm::max(ahead, Vec2());
        floor.Max += back * glm::max(-ahead, Vec2());
    }
    const Vec2 at(eye.x, eye.z);
    return {.Sides = {{{-1.0f, 0.0f}, at.x - floor.Min.x},
                      {{1.0f, 0.0f}, floor.Max.x - at.x},
                      {{0.0f, -1.0f}, at.y - floor.Min.y},
                      {{0.0f, 1.0f}, floor.Max.y - at.y}},
            .Priority = OverTheRoom,
            .Approached = true};
}

/// Where a ray from the eye meets the ground, in x and z; none when it does not go down to it.
std::optional<Vec2> OnGround(Vec3 eye, Vec3 direction) {
    if (eye.y <= 0.0f || direction.y >= -1e-4f)
        return std::nullopt;
    const Vec3 point = eye + direction * (-eye.y / direction.y);
    return Vec2(point.x, point.z);
}

/// The slide that brings the middle of the picture as far inside the area as the picture's lower half reaches from it,
/// or to the area's middle where the area is narrower than that.
Vec2 TowardsArea(Vec3 eye, const Axes& axes, Vec2 slopes, const Rect& area) {
    const std::optional<Vec2> middle = OnGround(eye, axes.Forward);
    if (!middle)
        return {};
    // The ends of the middle row and the bottom corners bound the lower half.
    Vec2 reach;
    for (const Vec3& down : {Vec3(), axes.Up * -slopes.y}) {
        for (const float sign : {-1.0f, 1.0f}) {
            if (const std::optional<Vec2> corner = OnGround(eye, axes.Forward + down + axes.Right * (sign * slopes.x)))
                reach = glm::max(reach, glm::abs(*corner - *middle));
        }
    }
    const Vec2 low = area.Min + reach;
    const Vec2 high = area.Max - reach;
    Vec2 goal;
    for (int axis = 0; axis < 2; ++axis)
        goal[axis] =
            low[axis] <= high[axis] ? Math::Clamp((*middle)[axis], low[axis], high[axis]) : area.Center()[axis];
    return goal - *middle;
}

} // namespace

Vec3 CameraConfiner::Slide(const SceneObject& eye, const Camera& camera, float fieldOfView,
                           const SceneObject* follow) const {
    const Axes axes(eye.Rotation());
    const float slope = std::tan(camera.FittedFieldOfView(fieldOfView) * Math::DegToRad / 2.0f);
    const Vec2 slopes(slope * camera.Aspect(), slope);
    const std::optional<Rect> area = Area ? Area() : std::nullopt;
    const std::optional<CameraRoom> room = Room ? Room() : std::nullopt;
    std::vector<Vec3> outline;
    if (follow)
        outline = FollowOutline ? FollowOutline(*follow, eye.Rotation()) : std::vector{follow->Position()};

    // The slide over the ground from `position`, and whether it keeps the camera over the room with the follow target
    // clear of the edges.
    const auto slideFrom = [&](Vec3 position) {
        std::vector<SlideConstraint> constraints;
        if (follow) {
            constraints.push_back(InPicture(outline, position, axes, slopes, FollowSeen));
            constraints.push_back(InPicture(outline, position, axes, slopes * (1.0f - Margin), FollowClear));
            if (FollowHeadroom > 0.0f)
                constraints.push_back(BelowTop(outline, position, axes, slopes.y * (1.0f - FollowHeadroom), FollowLow));
        }
        if (room)
            constraints.push_back(OverRoom(position, axes, slopes, *room));
        if (Also) {
            constraints.push_back(InPicture({Also->Position()}, position, axes, slopes, AlsoSeen));
            constraints.push_back(InPicture({Also->Position()}, position, axes, slopes * (1.0f - Margin), AlsoClear));
        }
        const SolvedSlide solved =
            SolveSlide(std::move(constraints), area ? TowardsArea(position, axes, slopes, *area) : Vec2());
        const bool confined = !room || (solved.LowestMet && *solved.LowestMet <= OverTheRoom);
        return std::pair(Vec3(solved.Slide.x, 0.0f, solved.Slide.y), confined);
    };

    const Vec3 position = eye.Position();
    auto [slide, confined] = slideFrom(position);
    const float closer = LowestHeight && axes.Forward.y < 0.0f && position.y > *LowestHeight
                             ? (position.y - *LowestHeight) / -axes.Forward.y
                             : 0.0f;
    if (confined || closer <= 0.0f)
        return slide;
    // The least distance given up that lets it stay over the room, or all that it may give up.
    float low = 0.0f, high = closer;
    if (slideFrom(position + axes.Forward * high).second) {
        for (int step = 0; step < CloserSteps; ++step) {
            const float middle = (low + high) / 2.0f;
            (slideFrom(position + axes.Forward * middle).second ? high : low) = middle;
        }
    }
    return axes.Forward * high + slideFrom(position + axes.Forward * high).first;
}

} // namespace Engine
