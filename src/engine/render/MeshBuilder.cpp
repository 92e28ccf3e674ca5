/*
 * Turns requests for shapes into vertices and triangles appended to one shared geometry. Round
 * shapes draw an outline of (radius, height) points, which Revolve sweeps into rings; Curve lays
 * its rings along a bend instead, and flat shapes are fans made by Prism or Face. JoinLastRings
 * stitches rings by counting back from the end of the geometry, so a ring must be joined before
 * anything else is added. Every triangle passes through AddTriangle, which takes its winding from
 * the normals, so these must be in place first.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr float FullTurn = 2.0f * Math::Pi;
// The cosine of about 50 degrees. A cylinder's wall meets its lid at 90 degrees, cosine 0, and so
// keeps a hard edge.
constexpr float CrispCornerCosine = 0.64f;
// Unit normals reach this only where an outline doubles straight back. Revolve also compares
// against this exact value to recognise round shapes, so pass the constant itself.
constexpr float AlwaysSmooth = -1.0f;

/// The gap between a circle and its polygon stays the same when the sides grow with the root of the radius.
struct Roundness {
    float SidesAtUnitRadius;
    int MinSides;
    int MaxSides;
};
/// At half the size on the screen, sides fewer by the root of 2 leave the same gap in pixels, so Far, which takes over
/// below half the size at which Distant starts, is as round to the eye as Distant ever is.
constexpr std::array<Roundness, 5> RoundnessByDetail{
    {{46.0f, 8, 36}, {27.0f, 4, 28}, {15.0f, 4, 20}, {10.6f, 4, 20}, {13.0f, 4, 12}}};

/// The normal of the outline's stretch from `from` to `to`, in (radius, height).
Vec2 OutwardNormal(Vec2 from, Vec2 to) {
    // A quarter turn clockwise: a stretch going straight up, (0, 1), gives (1, 0), away from the
    // axis. Two equal points give a zero normal, as normalising no length would yield NaN.
    const Vec2 along = to - from;
    return along == Vec2(0.0f) ? along : glm::normalize(Vec2(along.y, -along.x));
}

} // namespace

MeshShape MeshBuilder::Group(const std::function<void()>& build) {
    // Taken before `build` runs, so that the shape covers what is added after this point.
    const MeshShape shape(_geometry);
    build();
    return shape;
}

MeshShape MeshBuilder::Lathe(const std::vector<Vec2>& outline, const Color& color, int sides) {
    return Revolve(outline, color, sides, CrispCornerCosine);
}

MeshShape MeshBuilder::Sphere(float radius, const Color& color) {
    // The sides come from the radius itself, not from the outline's widest point: with an odd
    // number of steps Arc puts no point on the equator, and the widest one falls short of it.
    return Revolve(Arc(radius, 0.0f, -90.0f, 90.0f), color, SidesFor(radius), AlwaysSmooth);
}

MeshShape MeshBuilder::Ellipsoid(Vec3 radii, const Color& color) {
    const float radius = std::max({radii.x, radii.y, radii.z});
    // Made at the longest radius and then squeezed, so that the number of sides suits the final
    // size. Radii (1, 2, 4) give a sphere of 4 scaled by (0.25, 0.5, 1).
    return Sphere(radius, color).Scale(radii / radius);
}

MeshShape MeshBuilder::Dome(float radius, const Color& color, float degrees) {
    // The outline starts at the rim instead of on the axis, which leaves the bottom open. The
    // sphere's centre stays at the origin, so with 60 degrees the rim lies at half the radius in
    // height.
    return Revolve(Arc(radius, 0.0f, 90.0f - degrees, 90.0f), color, 0, AlwaysSmooth);
}

MeshShape MeshBuilder::Cylinder(float bottomRadius, float topRadius, float height, const Color& color, int sides) {
    return Lathe({{0.0f, 0.0f}, {bottomRadius, 0.0f}, {topRadius, height}, {0.0f, height}}, color, sides);
}

MeshShape MeshBuilder::Cone(float radius, float height, const Color& color, int sides) {
    return Lathe({{0.0f, 0.0f}, {radius, 0.0f}, {0.0f, height}}, color, sides);
}

MeshShape MeshBuilder::Torus(float radius, float thickness, const Color& color) {
    // A full circle that starts and ends on the side nearest the axis, so the tube closes on
    // itself. Its own sides follow `thickness`; those round the axis follow the widest point.
    std::vector<Vec2> outline = Arc(thickness, 0.0f, -180.0f, 180.0f);
    for (Vec2& point : outline) {
        point.x += radius;
    }
    return Revolve(outline, color, 0, AlwaysSmooth);
}

MeshShape MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Color& color) {
    // A lower quarter circle round the origin and an upper one at the rod's length; the stretch
    // between their equators becomes the wall.
    std::vector<Vec2> outline = Arc(fromRadius, 0.0f, -90.0f, 0.0f);
    const std::vector<Vec2> top = Arc(toRadius, glm::distance(from, to), 0.0f, 90.0f);
    outline.insert(outline.end(), top.begin(), top.end());
    const Quat lean = Math::FromToRotation(Math::Up, to - from);
    // Turn first, then move: the lower end's centre is still at the origin here, so the turn
    // leaves it in place.
    return Revolve(outline, color, 0, AlwaysSmooth).Transform(glm::mat4_cast(lean)).Move(from);
}

MeshShape MeshBuilder::Curve(Vec3 from, Vec3 via, Vec3 to, float fromRadius, float toRadius, const Color& color) {
    const MeshShape shape(_geometry);
    const int sides = SidesFor(std::max(fromRadius, toRadius));
    const int steps = _detail == MeshDetail::Close ? 10 : ShowsTrimmings() ? 5 : 3;

    // The frame is carried along the curve by the least turn at each step, so that the rod does not twist.
    Vec3 heading(0.0f, 1.0f, 0.0f);
    Quat frame;
    bool firstRing = true;
    const auto addRing = [&](float t, float latitudeDegrees) {
        // A quadratic Bézier curve by repeated mixing. From (0, 0, 0) via (1, 1, 0) to (2, 0, 0),
        // t = 0.5 gives near (0.5, 0.5, 0) and far (1.5, 0.5, 0), so the point is (1, 0.5, 0) and
        // the tangent (1, 0, 0). `via` must differ from both ends, or the tangent there has no
        // length.
        const Vec3 near = glm::mix(from, via, t);
        const Vec3 far = glm::mix(via, to, t);
        const Vec3 tangent = glm::normalize(far - near);
        frame = Math::FromToRotation(heading, tangent) * frame;
        heading = tangent;
        const float latitude = glm::radians(latitudeDegrees);
        for (int side = 0; side <= sides; ++side) {
            const float angle = FullTurn * static_cast<float>(side) / static_cast<float>(sides);
            const Vec3 normal = frame * Vec3(std::sin(angle) * std::cos(latitude), std::sin(latitude),
                                             std::cos(angle) * std::cos(latitude));
            const Vec3 position = glm::mix(near, far, t) + normal * glm::mix(fromRadius, toRadius, t);
            _geometry.Vertices.push_back(
                {.Position = position, .Normal = normal, .Uv = {angle / FullTurn, t}, .Tint = color});
        }
        // The first ring has no partner; the vertices before it, if there are any, belong to
        // another shape.
        if (!std::exchange(firstRing, false)) {
            JoinLastRings(sides);
        }
    };

    // Rings at latitudes other than 0 form the round ends: -90 shrinks to the tip below `from`,
    // and 90 to the tip beyond `to`. Only Close adds a ring halfway; elsewhere the smooth normals
    // alone make the ends look round.
    addRing(0.0f, -90.0f);
    if (_detail == MeshDetail::Close) {
        addRing(0.0f, -45.0f);
    }
    for (int step = 0; step <= steps; ++step) {
        addRing(static_cast<float>(step) / static_cast<float>(steps), 0.0f);
    }
    if (_detail == MeshDetail::Close) {
        addRing(1.0f, 45.0f);
    }
    addRing(1.0f, 90.0f);
    return shape;
}

MeshShape MeshBuilder::Box(Vec3 size, const Color& color) {
    const Vec2 half = Vec2(size) / 2.0f;
    return Prism({{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}}, size.z, color);
}

MeshShape MeshBuilder::RoundedBox(Vec3 size, const Color& color) {
    const float radius = std::max({size.x, size.y, size.z}) / 2.0f;
    const auto toSuperellipsoid = [](Vec3 point) {
        // On the unit sphere this leads to x⁴ + y⁴ + z⁴ = 1. The axis point (1, 0, 0) stays put,
        // while the diagonal (0.58, 0.58, 0.58) moves out to (0.76, 0.76, 0.76), towards the box's
        // corner.
        const Vec3 squares = point * point;
        return point * glm::length(point) / std::sqrt(glm::length(squares));
    };
    // The sphere starts at about the final size only to get a fitting number of sides; the warp
    // then works on the unit sphere.
    return Sphere(radius, color).Scale(1.0f / radius).Warp(toSuperellipsoid).Scale(size / 2.0f);
}

MeshShape MeshBuilder::Prism(const std::vector<Vec2>& outline, float thickness, const Color& color) {
    const MeshShape shape(_geometry);
    Vec2 middle(0.0f);
    for (const Vec2& corner : outline) {
        middle += corner / static_cast<float>(outline.size());
    }
    // Each fan has vertices of its own, so normals are not shared across edges and these stay
    // hard.
    const auto addFan = [&](const std::vector<Vec3>& corners, Vec3 normal) {
        const std::size_t first = _geometry.Vertices.size();
        for (const Vec3& corner : corners) {
            _geometry.Vertices.push_back({.Position = corner, .Normal = normal, .Tint = color});
        }
        for (std::size_t corner = 2; corner < corners.size(); ++corner) {
            AddTriangle(first, first + corner - 1, first + corner);
        }
    };

    const float z = thickness / 2.0f;
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> corners{Vec3(middle, side * z)};
        // The fan starts at the middle, which lets it fill outlines that are not convex, such as a
        // star. The first corner comes again at the end to close it: a square takes 6 vertices and
        // 4 triangles.
        for (std::size_t corner = 0; corner <= outline.size(); ++corner) {
            corners.emplace_back(outline[corner % outline.size()], side * z);
        }
        addFan(corners, Vec3(0.0f, 0.0f, side));
    }
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
        const Vec2& a = outline[corner];
        const Vec2& b = outline[(corner + 1) % outline.size()];
        const Vec2 normal = OutwardNormal(a, b);
        // The normal is flipped when it points towards the middle, so the outline may run either
        // way round.
        addFan({Vec3(a, -z), Vec3(b, -z), Vec3(b, z), Vec3(a, z)},
               Vec3(glm::dot(normal, a - middle) < 0.0f ? -normal : normal, 0.0f));
    }
    return shape;
}

MeshShape MeshBuilder::Star(float radius, float thickness, const Color& color) {
    constexpr int Corners = 10;
    std::vector<Vec2> outline;
    for (int corner = 0; corner < Corners; ++corner) {
        const float angle = FullTurn * static_cast<float>(corner) / Corners;
        // Even corners are the points and odd ones the notches, 36 degrees apart, with the first
        // point straight up.
        outline.push_back((corner % 2 == 0 ? radius : radius / 2.0f) * Vec2(std::sin(angle), std::cos(angle)));
    }
    return Prism(outline, thickness, color);
}

MeshShape MeshBuilder::Quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft, const Color& color) {
    const MeshShape shape = Face({topLeft, topRight, bottomRight, bottomLeft}, color);
    // Face has just added these four vertices at the end, in the order given; the first keeps its
    // default texture coordinates of (0, 0).
    const std::span<Vertex> corners = std::span(_geometry.Vertices).last(4);
    corners[1].Uv = {1.0f, 0.0f};
    corners[2].Uv = {1.0f, 1.0f};
    corners[3].Uv = {0.0f, 1.0f};
    return shape;
}

MeshShape MeshBuilder::Face(const std::vector<Vec3>& corners, const Color& color) {
    const MeshShape shape(_geometry);
    const std::size_t first = _geometry.Vertices.size();
    Vec3 area(0.0f);
    for (std::size_t corner = 2; corner < corners.size(); ++corner) {
        // Summing over the whole fan gives a usable normal even when the first three corners lie
        // on one line.
        area += glm::cross(corners[corner - 1] - corners[0], corners[corner] - corners[0]);
    }
    for (const Vec3& corner : corners) {
        _geometry.Vertices.push_back({.Position = corner, .Normal = Math::Normalized(area), .Tint = color});
    }
    for (std::size_t corner = 2; corner < corners.size(); ++corner) {
        AddTriangle(first, first + corner - 1, first + corner);
    }
    return shape;
}

int MeshBuilder::SidesFor(float radius) const {
    // The level's value is the index, so the table's rows must keep the order of MeshDetail.
    const Roundness& roundness = RoundnessByDetail[static_cast<std::size_t>(_detail)];
    // Rounding in pairs keeps the number even, so a ring has a vertex exactly opposite its first.
    // At Near a radius of 0.25 gives 27 * 0.5 / 2 = 6.75, so 7 pairs or 14 sides.
    const int pairs = static_cast<int>(std::lround(roundness.SidesAtUnitRadius * std::sqrt(radius) / 2.0f));
    return std::clamp(2 * pairs, roundness.MinSides, roundness.MaxSides);
}

std::vector<Vec2> MeshBuilder::Arc(float radius, float centerY, float fromDegrees, float toDegrees) const {
    const float share = (toDegrees - fromDegrees) / 360.0f;
    // The arc gets its share of a full circle's sides, and at least one step: half a circle of 14
    // sides takes 7.
    const int steps = std::max(1, static_cast<int>(std::lround(share * static_cast<float>(SidesFor(radius)))));
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        const float degrees = glm::mix(fromDegrees, toDegrees, static_cast<float>(step) / static_cast<float>(steps));
        // The cosine of 90 degrees is not quite 0 in floats. Revolve tests for a radius of exactly
        // 0 to find a round tip, so it is set here.
        const float reach = std::abs(degrees) == 90.0f ? 0.0f : radius * std::cos(glm::radians(degrees));
        points.emplace_back(reach, centerY + radius * std::sin(glm::radians(degrees)));
    }
    return points;
}

// Needs at least two points. Neighbouring stretches that turn by less than the limit share a ring
// with a blended normal; at a sharper corner the ring is laid twice, once with each stretch's
// normal.
MeshShape MeshBuilder::Revolve(const std::vector<Vec2>& outline, const Color& color, int sides, float smoothCosine) {
    const MeshShape shape(_geometry);
    if (sides == 0) {
        sides = SidesFor(std::ranges::max(outline, {}, [](Vec2 point) { return point.x; }).x);
    }
    const std::size_t last = outline.size() - 1;
    const auto addRing = [&](std::size_t point, Vec2 normal) {
        // The last vertex repeats the place of the first, because texture x is 0 on one side of
        // the seam and 1 on the other.
        for (int side = 0; side <= sides; ++side) {
            const Vec2 uv(static_cast<float>(side) / static_cast<float>(sides),
                          1.0f - static_cast<float>(point) / static_cast<float>(last));
            const Vec3 outwards(std::sin(FullTurn * uv.x), 0.0f, -std::cos(FullTurn * uv.x));
            _geometry.Vertices.push_back({.Position = outwards * outline[point].x + Vec3(0.0f, outline[point].y, 0.0f),
                                          .Normal = outwards * normal.x + Vec3(0.0f, normal.y, 0.0f),
                                          .Uv = uv,
                                          .Tint = color});
        }
    };
    const auto endNormal = [&](std::size_t point, Vec2 normal) {
        // At the pole of a round shape the normal points straight up or down, not along the slope
        // of the last stretch. A cone's tip keeps its slope.
        const bool roundTip = smoothCosine == AlwaysSmooth && outline[point].x == 0.0f;
        return roundTip ? Vec2(0.0f, std::copysign(1.0f, normal.y)) : normal;
    };

    addRing(0, endNormal(0, OutwardNormal(outline[0], outline[1])));
    for (std::size_t point = 1; point < last; ++point) {
        const Vec2 before = OutwardNormal(outline[point - 1], outline[point]);
        const Vec2 after = OutwardNormal(outline[point], outline[point + 1]);
        const bool smooth = glm::dot(before, after) > smoothCosine;
        addRing(point, smooth ? glm::normalize(before + after) : before);
        JoinLastRings(sides);
        if (!smooth) {
            // Not joined to the ring before it, which lies in the same place; the next ring joins
            // to this one.
            addRing(point, after);
        }
    }
    addRing(last, endNormal(last, OutwardNormal(outline[last - 1], outline[last])));
    JoinLastRings(sides);
    return shape;
}

// Both rings must have the same number of sides. Where one has shrunk to a point, AddTriangle
// drops the empty half of each quad.
void MeshBuilder::JoinLastRings(int sides) {
    const std::size_t ringSize = static_cast<std::size_t>(sides) + 1;
    const std::size_t upper = _geometry.Vertices.size() - ringSize;
    const std::size_t lower = upper - ringSize;
    for (std::size_t side = 0; side + 1 < ringSize; ++side) {
        AddTriangle(lower + side, upper + side, upper + side + 1);
        AddTriangle(lower + side, upper + side + 1, lower + side + 1);
    }
}

void MeshBuilder::AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
    // Compared with the length of the cross product, which is twice the triangle's area.
    constexpr float SmallestArea = 1e-7f;
    const std::vector<Vertex>& vertices = _geometry.Vertices;
    const Vec3 area =
        glm::cross(vertices[b].Position - vertices[a].Position, vertices[c].Position - vertices[a].Position);
    if (glm::length(area) < SmallestArea) {
        return;
    }
    // Callers may thus give the corners in either order. When the normals cancel out, the order
    // given stands.
    if (glm::dot(area, vertices[a].Normal + vertices[b].Normal + vertices[c].Normal) < 0.0f) {
        std::swap(b, c);
    }
    for (const std::size_t corner : {a, b, c}) {
        _geometry.Indices.push_back(static_cast<std::uint32_t>(corner));
    }
}

} // namespace Engine
