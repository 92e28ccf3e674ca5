#include "engine/camera/CameraConfiner.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Engine {
namespace {

/// In units of the world: a slide that misses a side by less still counts as within it.
constexpr float Tolerance = 1e-3f;

/// One side of the region that a slide (x and z) must stay in: the slides whose dot product with `Normal` is at most
/// `Limit`. A subject is in the picture while the slide keeps to the four sides that it makes.
struct Side {
    Vec2 Normal;
    float Limit = 0.0f;

    bool Holds(Vec2 slide) const { return glm::dot(Normal, slide) <= Limit + Tolerance; }
};

/// The axes of a camera's picture, in the world.
struct Axes {
    Vec3 Right, Up, Forward;

    explicit Axes(Quat rotation)
        : Right(rotation * Math::Right), Up(rotation * Math::Up), Forward(rotation * Math::Forward) {}
};

/// The sides within which a subject at `fromEye` stays inside the picture whose edges have these slopes. The picture
/// is a pyramid, so each edge is a plane through the eye, and the subject must be on its inner side after the slide.
void AddSides(std::vector<Side>& sides, const Axes& axes, Vec3 fromEye, Vec2 slopes) {
    const std::array<Vec3, 4> edges = {axes.Right - axes.Forward * slopes.x, -axes.Right - axes.Forward * slopes.x,
                                       axes.Up - axes.Forward * slopes.y, -axes.Up - axes.Forward * slopes.y};
    for (const Vec3& edge : edges)
        sides.push_back({-Vec2(edge.x, edge.z), -glm::dot(fromEye, edge)});
}

bool HoldsAll(const std::vector<Side>& sides, Vec2 slide) {
    return std::ranges::all_of(sides, [slide](const Side& side) { return side.Holds(slide); });
}

/// The slide nearest to `wanted` that keeps to every side; none when no slide does. The region is convex, so the
/// nearest point is `wanted` itself, the foot of `wanted` on one side, or a corner where two sides meet.
std::optional<Vec2> NearestWithin(const std::vector<Side>& sides, Vec2 wanted) {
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
    for (size_t first = 0; first < sides.size(); ++first) {
        const Side& a = sides[first];
        const float length = glm::dot(a.Normal, a.Normal);
        if (length < 1e-12f)
            continue;
        consider(wanted - a.Normal * ((glm::dot(a.Normal, wanted) - a.Limit) / length));
        for (size_t second = first + 1; second < sides.size(); ++second) {
            const Side& b = sides[second];
            const float determinant = a.Normal.x * b.Normal.y - a.Normal.y * b.Normal.x;
            if (std::abs(determinant) < 1e-9f)
                continue;
            consider(Vec2(a.Limit * b.Normal.y - b.Limit * a.Normal.y, a.Normal.x * b.Limit - b.Normal.x * a.Limit) /
                     determinant);
        }
    }
    return nearest;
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

/// The sides within which a camera at `eye` stays over `room`.
void AddRoomSides(std::vector<Side>& sides, Vec3 eye, const Rect& room) {
    const Vec2 at(eye.x, eye.z);
    sides.push_back({{-1.0f, 0.0f}, at.x - room.Min.x});
    sides.push_back({{1.0f, 0.0f}, room.Max.x - at.x});
    sides.push_back({{0.0f, -1.0f}, at.y - room.Min.y});
    sides.push_back({{0.0f, 1.0f}, room.Max.y - at.y});
}

} // namespace

Vec3 CameraConfiner::Slide(const SceneObject& eye, const Camera& camera, float fieldOfView,
                           const SceneObject* follow) const {
    const Vec3 position = eye.Position();
    const Axes axes(eye.Rotation());
    const float slope = std::tan(camera.FittedFieldOfView(fieldOfView) * Math::DegToRad / 2.0f);
    const Vec2 slopes(slope * camera.Aspect(), slope);
    const std::optional<Rect> area = Area ? Area() : std::nullopt;
    const Vec2 wanted = area ? TowardsArea(position, axes, slopes, *area) : Vec2();

    Vec2 slide = wanted;
    std::vector<Side> sides;
    const auto keep = [&](std::vector<Side> tried, Vec2 goal) {
        const std::optional<Vec2> within = NearestWithin(tried, goal);
        if (within) {
            slide = *within;
            sides = std::move(tried);
        }
        return within.has_value();
    };
    // Each subject clear of the edges if it can be and at least inside them if not.
    const auto keepInView = [&](const std::vector<Vec3>& points) {
        for (const float margin : {Margin, 0.0f}) {
            std::vector<Side> tried = sides;
            for (const Vec3& point : points)
                AddSides(tried, axes, point, slopes * (1.0f - margin));
            if (keep(std::move(tried), wanted))
                return;
        }
    };
    // The upright cylinder from a subject's position up to `height`, of `radius`, whose outermost points towards the
    // edges are those across the picture and along the ground away from the eye and towards it.
    const Vec3 across = Math::Normalized(Vec3(axes.Right.x, 0.0f, axes.Right.z));
    const Vec3 along = Math::Normalized(Vec3(axes.Forward.x, 0.0f, axes.Forward.z));
    const auto cylinder = [&](const SceneObject& subject, float height, float radius) {
        std::vector<Vec3> points;
        for (const float above : {0.0f, height}) {
            const Vec3 axis = subject.Position() - position + Math::Up * above;
            for (const Vec3& reach : {across, -across, along, -along})
                points.push_back(axis + reach * radius);
            if (height == 0.0f)
                break;
        }
        // Without a radius the points are one, and so are their sides.
        if (radius == 0.0f)
            points.erase(std::unique(points.begin(), points.end()), points.end());
        return points;
    };
    // A box's corners are its outermost points towards any edge.
    const auto corners = [&](const Bounds& box) {
        std::vector<Vec3> points;
        for (const float x : {box.Min.x, box.Max.x})
            for (const float y : {box.Min.y, box.Max.y})
                for (const float z : {box.Min.z, box.Max.z})
                    points.push_back(Vec3(x, y, z) - position);
        return points;
    };

    // The follow target comes first, so its margin holds wherever the area would rather have the camera.
    if (follow) {
        const std::optional<Bounds> drawn = FollowBounds ? FollowBounds(*follow) : std::nullopt;
        const float scale = follow->WorldScale().y;
        keepInView(drawn ? corners(*drawn) : cylinder(*follow, FollowHeight * scale, FollowRadius * scale));
    }
    if (const std::optional<Rect> room = Room ? Room() : std::nullopt) {
        std::vector<Side> tried = sides;
        AddRoomSides(tried, position, *room);
        if (!keep(std::move(tried), wanted)) {
            const Vec2 at(position.x, position.z);
            keep(sides, glm::clamp(at + wanted, room->Min, room->Max) - at);
            return {slide.x, 0.0f, slide.y};
        }
    }
    // One that cannot be kept in the picture with what came before is let go.
    if (Also)
        keepInView(cylinder(*Also, 0.0f, 0.0f));
    return {slide.x, 0.0f, slide.y};
}

} // namespace Engine
