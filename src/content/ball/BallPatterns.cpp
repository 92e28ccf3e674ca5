#include "content/ball/BallPatterns.h"

#include "content/art/Named.h"
#include "content/art/Paints.h"

namespace Game {

using namespace Engine;

namespace {

/// `over` where `depth` is positive and `under` where it is negative, with an edge about one texture pixel wide.
Color Layer(const Color& under, const Color& over, float depth) {
    constexpr float EdgeWidth = 0.018f;
    return Math::Lerp(under, over, depth / EdgeWidth + 0.5f);
}

/// A point mirrored into the one corner of a football from which all the rest follows by symmetry.
struct FoldedPoint {
    static constexpr Vec3 Pentagon{0.0f, 0.5257311f, 0.8506508f}; ///< The middle of the nearest pentagon.
    static constexpr Vec3 Hexagon{0.3568221f, 0.0f, 0.9341724f};  ///< That of the nearest hexagon.

    Vec3 Point;

    explicit FoldedPoint(Vec3 point) : Point(point) {
        constexpr Vec3 Mirror(-0.809017f, -0.5f, 0.309017f); // The plane through both middles.
        for (int fold = 0; fold < 5; ++fold) {
            Point = Vec3(std::abs(Point.x), std::abs(Point.y), Point.z);
            Point -= 2.0f * std::min(0.0f, glm::dot(Point, Mirror)) * Mirror;
        }
    }

    /// How far inside its pentagon the point is; negative in a hexagon.
    float PentagonDepth() const { return (0.9742f * glm::dot(Point, Pentagon) - glm::dot(Point, Hexagon)) / 0.63f; }

    /// The distance to the nearest seam between two hexagons.
    float SeamDistance() const { return Point.x; }
};

float Longitude(Vec3 point) {
    return std::atan2(point.x, point.z);
}

/// The distance from the axis.
float Reach(Vec3 point) {
    return std::hypot(point.x, point.z);
}

Color Panels(Vec3 point, const BallColors& colors) {
    const FoldedPoint folded(point);
    const Color stitched = Layer(colors.Main, colors.Accent, 0.014f - folded.SeamDistance());
    return Layer(stitched, colors.Alt, folded.PentagonDepth());
}

Color Segments(Vec3 point, const BallColors& colors) {
    const Color& colored = Longitude(point) > Math::Pi / 3.0f    ? colors.Alt
                           : Longitude(point) > -Math::Pi / 3.0f ? colors.Accent
                                                                 : Paints::Gold;
    const Color striped = Layer(colors.Main, colored, std::cos(3.0f * Longitude(point)) * Reach(point) / 3.0f);
    return Layer(striped, colors.Main, 0.24f - Reach(point));
}

Color Swirl(Vec3 point, const BallColors& colors) {
    const float wave = std::sin(3.0f * Longitude(point) + 4.0f * point.y) * Reach(point) / 4.0f;
    return Layer(Layer(colors.Main, colors.Accent, wave + 0.03f), colors.Alt, wave - 0.03f);
}

Color Stars(Vec3 point, const BallColors& colors) {
    const FoldedPoint folded(point);
    const float reach = glm::distance(folded.Point, FoldedPoint::Pentagon);
    const float depth = 0.42f * (0.52f - reach) - 0.8f * folded.SeamDistance();
    return Layer(Layer(colors.Main, colors.Accent, depth + 0.03f), colors.Alt, depth);
}

Color Melon(Vec3 point, const BallColors& colors) {
    const float wobble = 0.5f * std::sin(17.0f * point.y) + 0.25f * std::sin(37.0f * point.y);
    const float stripe = std::sin(7.0f * Longitude(point) + wobble) * Reach(point) / 7.0f;
    return Layer(Layer(colors.Main, colors.Alt, stripe), colors.Accent, 0.1f - Reach(point));
}

Color Embers(Vec3 point, const BallColors& colors) {
    const Vec3 ripple(std::sin(9.0f * point.y), std::sin(9.0f * point.z), std::sin(9.0f * point.x));
    const FoldedPoint folded(glm::normalize(point + 0.05f * ripple));
    const float depth = folded.PentagonDepth();
    const float crack = depth > 0.0f ? depth : std::min(-depth, folded.SeamDistance());
    return Layer(Math::Lerp(colors.Alt, colors.Main, (crack - 0.03f) / 0.07f), colors.Accent, 0.022f - crack);
}

constexpr Named<BallPattern> Patterns[] = {
    {"panels", Panels}, {"segments", Segments}, {"swirl", Swirl},
    {"stars", Stars},   {"melon", Melon},       {"embers", Embers},
};

} // namespace

BallPattern FindBallPattern(std::string_view name) {
    return FindNamed(Patterns, name, "ball pattern");
}

} // namespace Game
