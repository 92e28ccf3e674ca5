/*
 * Paints balls by formula: a pattern takes a point on the unit sphere and a ball's colours and
 * returns the colour there, without keeping any state between calls. Most patterns work out how
 * deep the point lies inside a shape and hand that depth to Layer, where a later layer covers the
 * earlier ones. Football-like patterns fold the point into one corner first, and spotted ones
 * measure the distance to evenly spread points. FindBallPattern picks a pattern by name from the
 * table at the end.
 */
#include "content/ball/BallPatterns.h"

#include "content/art/Named.h"
#include "content/art/Paints.h"

namespace Game {

using namespace Engine;

namespace {

/// `over` where `depth` is positive and `under` where it is negative, with an edge about one texture pixel wide.
Color Layer(const Color& under, const Color& over, float depth) {
    // A depth of 0 gives an even mix; at 0.009 the upper colour has taken over and at -0.009 only
    // the lower one is left. Further out the ratio passes 0 and 1, and Math::Lerp is relied on to
    // hold it there. Depths should be distances on a sphere of radius 1, which is why stripes
    // divide a wave by its frequency: sin(7a) climbs 7 times as fast as a, and dividing by 7
    // undoes that.
    constexpr float EdgeWidth = 0.018f;
    return Math::Lerp(under, over, depth / EdgeWidth + 0.5f);
}

/// A point mirrored into the one corner of a football from which all the rest follows by symmetry.
struct FoldedPoint {
    static constexpr Vec3 Pentagon{0.0f, 0.5257311f, 0.8506508f}; ///< The middle of the nearest pentagon.
    static constexpr Vec3 Hexagon{0.3568221f, 0.0f, 0.9341724f};  ///< That of the nearest hexagon.

    // Still of length 1 once folded, since mirroring keeps lengths; both measurements below count
    // on that.
    Vec3 Point;

    explicit FoldedPoint(Vec3 point) : Point(point) {
        constexpr Vec3 Mirror(-0.809017f, -0.5f, 0.309017f); // The plane through both middles.
        // One round makes x and y positive and then mirrors the point if it lies behind the plane.
        // A round can push x or y below zero again, so it is repeated. Five are needed at worst:
        // (0, 0, -1) reaches (0, 0, 1) only in the fifth.
        for (int fold = 0; fold < 5; ++fold) {
            Point = Vec3(std::abs(Point.x), std::abs(Point.y), Point.z);
            // The min leaves a point in front of the plane where it is.
            Point -= 2.0f * std::min(0.0f, glm::dot(Point, Mirror)) * Mirror;
        }
    }

    /// How far inside its pentagon the point is; negative in a hexagon.
    float PentagonDepth() const { return (0.9742f * glm::dot(Point, Pentagon) - glm::dot(Point, Hexagon)) / 0.63f; }

    /// The distance to the nearest seam between two hexagons.
    float SeamDistance() const { return Point.x; }
};

// Runs from -pi to pi, with 0 towards +z and pi/2 towards +x, and jumps at -z. Waves of it need a
// whole-number factor, or the stripes would not meet at that jump.
float Longitude(Vec3 point) {
    return std::atan2(point.x, point.z);
}

/// The distance from the axis.
float Reach(Vec3 point) {
    // 1 at the equator and 0 at the poles. A step in longitude covers less ground where this is
    // small, so multiplying a longitude wave by it turns the wave into a true distance and keeps
    // edges equally sharp.
    return std::hypot(point.x, point.z);
}

Color Panels(Vec3 point, const BallColors& colors) {
    const FoldedPoint folded(point);
    const Color stitched = Layer(colors.Main, colors.Accent, 0.014f - folded.SeamDistance());
    // The line between hexagons, as measured, runs on to the middle of the pentagon, so the
    // pentagon has to be laid over it.
    return Layer(stitched, colors.Alt, folded.PentagonDepth());
}

Color Segments(Vec3 point, const BallColors& colors) {
    // The colours change at a third of pi either way, where cos(3 * longitude) is -1. That is the
    // middle of a stripe of the main colour, so the abrupt change stays hidden.
    const Color& colored = Longitude(point) > Math::Pi / 3.0f    ? colors.Alt
                           : Longitude(point) > -Math::Pi / 3.0f ? colors.Accent
                                                                 : Paints::Gold;
    const Color striped = Layer(colors.Main, colored, std::cos(3.0f * Longitude(point)) * Reach(point) / 3.0f);
    // A plain cap covers the poles, where the segments would run together into points.
    return Layer(striped, colors.Main, 0.24f - Reach(point));
}

Color Swirl(Vec3 point, const BallColors& colors) {
    // Adding y to the angle shifts the stripes with height, which twists them round the ball.
    const float wave = std::sin(3.0f * Longitude(point) + 4.0f * point.y) * Reach(point) / 4.0f;
    // The accent starts 0.03 before the zero line and the third colour 0.03 after it, which leaves
    // an accent border between the other two.
    return Layer(Layer(colors.Main, colors.Accent, wave + 0.03f), colors.Alt, wave - 0.03f);
}

Color Stars(Vec3 point, const BallColors& colors) {
    const FoldedPoint folded(point);
    const float reach = glm::distance(folded.Point, FoldedPoint::Pentagon);
    // Largest at the middle of a pentagon and falling fastest away from the seams, so the arms
    // follow the seams. On a seam it reaches 0 at 0.52 from the middle, short of the halfway point
    // to the next star at about 0.55, so the stars stay apart while their accent borders meet.
    const float depth = 0.42f * (0.52f - reach) - 0.8f * folded.SeamDistance();
    return Layer(Layer(colors.Main, colors.Accent, depth + 0.03f), colors.Alt, depth);
}

Color Melon(Vec3 point, const BallColors& colors) {
    // Depends on height alone, so a whole ring of the ball shifts together and the stripes waver
    // without changing their number.
    const float wobble = 0.5f * std::sin(17.0f * point.y) + 0.25f * std::sin(37.0f * point.y);
    const float stripe = std::sin(7.0f * Longitude(point) + wobble) * Reach(point) / 7.0f;
    return Layer(Layer(colors.Main, colors.Alt, stripe), colors.Accent, 0.1f - Reach(point));
}

Color Embers(Vec3 point, const BallColors& colors) {
    const Vec3 ripple(std::sin(9.0f * point.y), std::sin(9.0f * point.z), std::sin(9.0f * point.x));
    // The ripple moves the point off the sphere, and folding expects unit length, hence the
    // normalizing.
    const FoldedPoint folded(glm::normalize(point + 0.05f * ripple));
    const float depth = folded.PentagonDepth();
    // The distance to the nearest panel edge. Inside a pentagon the seam is left out, as it would
    // draw lines to the middle.
    const float crack = depth > 0.0f ? depth : std::min(-depth, folded.SeamDistance());
    // Cools from the hot colour at 0.03 from a crack to the main one at 0.1, halfway at 0.065; the
    // accent glows within 0.022.
    return Layer(Math::Lerp(colors.Alt, colors.Main, (crack - 0.03f) / 0.07f), colors.Accent, 0.022f - crack);
}

float Latitude(Vec3 point) {
    // Rounding can leave y a hair beyond 1, for which asin gives no number.
    return std::asin(std::clamp(point.y, -1.0f, 1.0f));
}

/// The point as seen from the side of the ball that its icon shows, with (0, 0, 1) in the middle and y up.
Vec3 FacingFront(Vec3 point) {
    static const Vec3 Front = glm::normalize(Vec3(0.146f, -0.349f, -0.926f));
    // The share of the chosen up direction that lies along Front is taken away, so the three axes
    // stand at right angles and the turned point keeps its length.
    static const Vec3 Up =
        glm::normalize(Vec3(0.31f, 0.852f, -0.423f) - Front * glm::dot(Front, Vec3(0.31f, 0.852f, -0.423f)));
    static const Vec3 Right = glm::cross(Up, Front);
    return {glm::dot(point, Right), glm::dot(point, Up), glm::dot(point, Front)};
}

/// Smooth hills and hollows over the sphere, between about -1 and 1, the same for every run.
float Waves(Vec3 point, float scale) {
    const Vec3 p = point * scale;
    return (std::sin(p.x * 1.7f + std::sin(p.y * 2.3f)) + std::sin(p.y * 1.9f + std::sin(p.z * 2.9f)) +
            std::sin(p.z * 2.1f + std::sin(p.x * 1.3f))) /
           3.0f;
}

/// The distance, along the surface's chord, to the nearest of `count` points spread evenly over the sphere.
float NearestSpot(Vec3 point, int count) {
    // No two points on the sphere are further apart than 2, so this also is the answer for a count
    // of 0.
    float nearest = 2.0f;
    for (int spot = 0; spot < count; ++spot) {
        // Heights are evenly spaced and the half step keeps spots off the poles: 20 spots lie at
        // 0.95, 0.85 and so on down to -0.95. The loop runs for each point painted, so the count
        // is a direct cost.
        const float y = 1.0f - 2.0f * (static_cast<float>(spot) + 0.5f) / static_cast<float>(count);
        const float angle = 2.39996323f * static_cast<float>(spot);
        const float reach = std::sqrt(1.0f - y * y);
        nearest = std::min(nearest, glm::distance(point, Vec3(reach * std::cos(angle), y, reach * std::sin(angle))));
    }
    return nearest;
}

/// A band along the curve of a tennis ball or a baseball, and how far along it the point lies.
float SeamDistance(Vec3 point) {
    const float longitude = Longitude(point);
    // Two waves round the ball, rising and falling 0.55 radians from the equator, make the one
    // closed curve.
    const float seam = 0.55f * std::sin(2.0f * longitude);
    return std::abs(Latitude(point) - seam) * std::cos(Latitude(point));
}

Color Tennis(Vec3 point, const BallColors& colors) {
    // The mix stays between 0.35 and 0.65, a faint mottling around the middle of the two colours.
    const Color fuzz = Math::Lerp(colors.Main, colors.Accent, 0.5f + 0.5f * Waves(point, 9.0f) * 0.3f);
    return Layer(fuzz, colors.Alt, 0.035f - SeamDistance(point));
}

Color Hoops(Vec3 point, const BallColors& colors) {
    // Latitude is itself a distance along the surface, so the hoops need no correction by Reach.
    const float band = std::sin(5.0f * Latitude(point));
    return Layer(Layer(colors.Main, colors.Alt, band / 5.0f), colors.Accent, std::abs(point.y) - 0.93f);
}

Color Checkers(Vec3 point, const BallColors& colors) {
    const float across = std::sin(6.0f * Longitude(point)) * Reach(point) / 6.0f;
    const float along = std::sin(6.0f * Latitude(point)) / 6.0f;
    // The product is positive where both waves have the same sign, which makes the chequers. It
    // peaks at only 1/36, so it is scaled up to a third to keep the edges from blurring.
    return Layer(colors.Main, colors.Alt, across * along * 12.0f);
}

Color Basket(Vec3 point, const BallColors& colors) {
    const float pebbled = 0.06f * Waves(point, 40.0f);
    const Color leather = Math::Lerp(colors.Main, colors.Accent, 0.3f + pebbled);
    // Two straight seams cut the ball where x and y are 0. The third term, through the absolute
    // value of z, gives a pair of curved ones that bend away as x grows.
    const float seams = std::min(
        {std::abs(point.x), std::abs(point.y), std::abs(std::abs(point.z) - 0.55f - 0.3f * point.x * point.x)});
    return Layer(leather, colors.Alt, 0.022f - seams);
}

Color Polka(Vec3 point, const BallColors& colors) {
    return Layer(colors.Main, colors.Alt, 0.22f - NearestSpot(point, 20));
}

Color PoolBall(Vec3 point, const BallColors& colors) {
    point = FacingFront(point);
    const Color banded = Layer(colors.Alt, colors.Main, 0.45f - std::abs(point.y));
    const float disc = glm::distance(point, Vec3(0.0f, 0.0f, 1.0f));
    // The ring is a disc's edge: points whose distance from the front is within 0.025 of 0.22. It
    // is laid last, over the accent disc.
    return Layer(Layer(banded, colors.Accent, 0.4f - disc), colors.Alt, 0.025f - std::abs(disc - 0.22f));
}

Color Baseball(Vec3 point, const BallColors& colors) {
    const float seam = SeamDistance(point);
    const float stitch = std::abs(std::sin(70.0f * Longitude(point)));
    const Color seamed = Layer(colors.Main, colors.Alt, 0.03f - seam);
    // The seam distance has no sign, so one test sets a row of stitches at 0.05 on both sides. The
    // wave thins the row from 0.022 to 0.002 and back, which breaks it into dashes.
    return Layer(seamed, colors.Accent, 0.022f - std::abs(seam - 0.05f) - 0.02f * stitch);
}

Color Zebra(Vec3 point, const BallColors& colors) {
    const float stripe = std::sin(9.0f * point.x + 2.5f * Waves(point, 3.0f));
    return Layer(colors.Main, colors.Alt, stripe / 8.0f);
}

Color Rainbow(Vec3 point, const BallColors&) {
    constexpr Color Hues[] = {Paints::Red, Paints::Orange, Paints::Gold, Paints::Green, Paints::Blue, Paints::Purple};
    // The factor stays just under 6 so that the north pole falls in band 5 and not past the end of
    // the table.
    const float place = (Latitude(point) / Math::Pi + 0.5f) * 5.999f;
    const int band = static_cast<int>(place);
    // A band keeps its colour for about nine tenths of its height and blends into the next in the
    // last tenth. The top band has no next one and blends into itself.
    return Layer(Hues[band], Hues[std::min(band + 1, 5)], (place - static_cast<float>(band) - 0.5f) / 5.0f - 0.09f);
}

/// The point with its axes turned round: x becomes y, y becomes z and z becomes x.
Vec3 Turned(Vec3 point) {
    return {point.z, point.x, point.y};
}

Color Smiley(Vec3 point, const BallColors& colors) {
    point = FacingFront(point);
    const float eyes = std::min(glm::distance(point, glm::normalize(Vec3(0.3f, 0.35f, 1.0f))),
                                glm::distance(point, glm::normalize(Vec3(-0.3f, 0.35f, 1.0f))));
    // The lower part of a circle around a point above the middle of the face. The value 1
    // elsewhere is far more than the line's width, so nothing is drawn there.
    const float mouth =
        point.z > 0.0f && point.y < 0.0f ? std::abs(glm::distance(point, Vec3(0.0f, 0.25f, 1.0f)) - 0.6f) : 1.0f;
    const float face = std::min(eyes - 0.12f, mouth - 0.045f);
    const float cheeks = std::min(glm::distance(point, glm::normalize(Vec3(0.55f, -0.15f, 0.9f))),
                                  glm::distance(point, glm::normalize(Vec3(-0.55f, -0.15f, 0.9f))));
    const Color blushing = Layer(colors.Main, colors.Accent, 0.12f - cheeks);
    // Negative inside an eye or the mouth, hence the sign. The back half is left plain.
    return point.z > 0.0f ? Layer(blushing, colors.Alt, -face) : colors.Main;
}

Color Planet(Vec3 point, const BallColors& colors) {
    const float land = Waves(point, 3.2f) + 0.35f * Waves(Turned(point), 7.0f);
    // The polar colour belongs to the ground, so the caps show only where there is land.
    const Color ground = Layer(colors.Alt, colors.Accent, std::abs(point.y) - 0.86f);
    return Layer(colors.Main, ground, land - 0.1f);
}

Color Moon(Vec3 point, const BallColors& colors) {
    const float crater = NearestSpot(point, 14);
    // Turned and mirrored, so that the small craters do not line up with the large ones.
    const float small = NearestSpot(glm::normalize(Turned(Turned(point)) * Vec3(1.0f, -1.0f, 1.0f)), 30);
    const Color dusty = Math::Lerp(colors.Main, colors.Alt, 0.5f + 0.25f * Waves(point, 5.0f));
    const Color pitted = Layer(dusty, colors.Alt, 0.2f - crater);
    return Layer(Layer(pitted, colors.Accent, 0.02f - std::abs(crater - 0.21f)), colors.Alt, 0.08f - small);
}

Color Eyeball(Vec3 point, const BallColors& colors) {
    point = FacingFront(point);
    const float look = glm::distance(point, Vec3(0.0f, 0.0f, 1.0f));
    // Swapping y and z measures the angle around the line of sight, so the veins run out from the
    // iris. Their depth falls with distance, and they end at 0.5, just outside the iris at 0.45.
    const float vein =
        std::abs(std::sin(11.0f * Longitude(Vec3(point.x, point.z, point.y)) + 3.0f * Waves(point, 4.0f)));
    const Color white = Layer(colors.Main, Paints::Red, 0.5f - look - 0.9f * vein);
    const Color iris = Math::Lerp(colors.Alt, Paints::Darker(colors.Alt, 0.5f), look / 0.45f);
    const Color eye = Layer(Layer(white, iris, 0.45f - look), Paints::Ink, 0.2f - look);
    return Layer(eye, Paints::White, 0.06f - glm::distance(point, glm::normalize(Vec3(0.1f, 0.12f, 1.0f))));
}

Color Leopard(Vec3 point, const BallColors& colors) {
    const Vec3 wobbled =
        glm::normalize(point + 0.06f * Vec3(Waves(point, 13.0f), Waves(Turned(Turned(point)), 13.0f), 0.0f));
    // The uneven point gives ragged spots. A centre of 0.13 is laid over one of 0.2, which leaves
    // a ring.
    const float spot = NearestSpot(wobbled, 46);
    return Layer(Layer(colors.Main, colors.Alt, 0.2f - spot), colors.Accent, 0.13f - spot);
}

Color Honeycomb(Vec3 point, const BallColors& colors) {
    const FoldedPoint folded(point);
    const float depth = std::abs(folded.PentagonDepth());
    const float rim = std::min(depth, folded.SeamDistance());
    const Color cell = Math::Lerp(colors.Main, colors.Accent, std::min(rim * 6.0f, 1.0f));
    return Layer(cell, colors.Alt, 0.025f - rim);
}

Color Disco(Vec3 point, const BallColors& colors) {
    constexpr float Tiles = 14.0f;
    const float row = std::floor((Latitude(point) / Math::Pi + 0.5f) * Tiles);
    const float column = std::floor((Longitude(point) / Math::Pi + 1.0f) * Tiles);
    // A fixed mix of row and column gives each tile a brightness that looks random but is the same
    // in every run. Tiles above 0.8 lean towards the accent.
    const float shine = 0.5f + 0.5f * std::sin(row * 12.9898f + column * 78.233f);
    const Color tile = Math::Lerp(colors.Main, shine > 0.8f ? colors.Accent : colors.Alt, shine);
    // 0 in the middle of a tile and 0.5 at its edge, so the limit of 0.44 leaves grout over the
    // outer 6% on each side.
    const float groutAcross = std::abs(std::fmod((Longitude(point) / Math::Pi + 1.0f) * Tiles, 1.0f) - 0.5f);
    const float groutAlong = std::abs(std::fmod((Latitude(point) / Math::Pi + 0.5f) * Tiles, 1.0f) - 0.5f);
    return Layer(tile, Paints::Charcoal, std::max(groutAcross, groutAlong) - 0.44f);
}

Color Tiger(Vec3 point, const BallColors& colors) {
    // Taking 0.45 off the wave makes the stripes narrower than the gaps between them.
    const float stripe = std::sin(11.0f * Longitude(point) + 4.0f * Waves(point, 3.5f)) - 0.45f;
    const Color fur = Layer(colors.Main, colors.Accent, std::abs(point.y) - 0.8f);
    return Layer(fur, colors.Alt, stripe * Reach(point) / 4.0f);
}

Color Candy(Vec3 point, const BallColors& colors) {
    const float spiral = std::sin(8.0f * Longitude(point) + 6.0f * Latitude(point));
    return Layer(Layer(colors.Main, colors.Alt, spiral * Reach(point) / 8.0f), colors.Accent, std::abs(point.y) - 0.9f);
}

Color Snowflake(Vec3 point, const BallColors& colors) {
    // Six-armed flakes, each with a pair of twigs on every arm, around evenly spread points.
    constexpr int Flakes = 14;
    float nearest = 2.0f;
    Vec3 middle;
    for (int flake = 0; flake < Flakes; ++flake) {
        const float y = 1.0f - 2.0f * (static_cast<float>(flake) + 0.5f) / static_cast<float>(Flakes);
        const float angle = 2.39996323f * static_cast<float>(flake);
        const float reach = std::sqrt(1.0f - y * y);
        const Vec3 spot(reach * std::cos(angle), y, reach * std::sin(angle));
        if (const float distance = glm::distance(point, spot); distance < nearest) {
            nearest = distance;
            middle = spot;
        }
    }
    // Any direction across the flake will do, but near a pole the y axis is almost parallel to the
    // middle and the cross product would shrink towards zero. With 14 flakes, the first and last,
    // at heights of about 0.93 and -0.93, take the x axis.
    const Vec3 across = glm::normalize(glm::cross(middle, std::abs(middle.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    const Vec3 offset = point - middle;
    const float turn = std::atan2(glm::dot(offset, glm::cross(middle, across)), glm::dot(offset, across));
    // The sine is 0 in six directions, and multiplying by the distance keeps the arms equally wide
    // from the middle out.
    const float arm = std::abs(std::sin(3.0f * turn)) * nearest;
    const float twig = std::abs(std::sin(3.0f * turn + 0.9f)) * std::abs(nearest - 0.17f) * 4.0f;
    const float flakeDepth = 0.3f - nearest;
    // The twigs count only within 0.24, so the arms run on alone to the flake's limit of 0.3. The
    // 0.004 makes twigs thinner than arms.
    const float line = std::min(arm, nearest < 0.24f ? twig * 0.25f + 0.004f : 1.0f);
    const Color frosted = Math::Lerp(colors.Main, colors.Accent, 0.5f + 0.5f * Waves(point, 6.0f));
    return flakeDepth > 0.0f ? Layer(frosted, colors.Alt, 0.016f - line) : frosted;
}

Color Circuit(Vec3 point, const BallColors& colors) {
    constexpr float Grid = 10.0f;
    const Vec3 cell = point * Grid;
    const Vec3 offset = glm::abs(glm::fract(cell) - 0.5f);
    // A sign taken from the cell's own whole-number position switches its traces on or off, so the
    // circuit is irregular yet repeatable.
    const Vec3 chosen = glm::step(Vec3(0.0f), glm::sin(glm::floor(cell) * Vec3(3.1f, 5.3f, 7.7f)));
    // Offsets do not exceed 0.5, so 1 stands for a trace that is switched off.
    const float trace = std::min(
        {chosen.x > 0.5f ? offset.y : 1.0f, chosen.y > 0.5f ? offset.z : 1.0f, chosen.z > 0.5f ? offset.x : 1.0f});
    const float pad = glm::length(glm::fract(cell) - 0.5f);
    // Widths are in cells here; dividing by the grid turns them into distances on the ball.
    return Layer(Layer(colors.Main, colors.Alt, (0.08f - trace) / Grid), colors.Accent, (0.16f - pad) / Grid);
}

Color GoldRush(Vec3 point, const BallColors& colors) {
    // Two sets of spirals winding in opposite directions cross to form diamonds; the sign of their
    // product picks the shade, and the lines run where either is 0.
    const float across = std::sin(5.0f * Longitude(point) + 5.0f * Latitude(point));
    const float along = std::sin(5.0f * Longitude(point) - 5.0f * Latitude(point));
    const float shine = 0.5f + 0.5f * std::sin(9.0f * point.x + 7.0f * point.y);
    const Color metal = Math::Lerp(colors.Main, colors.Accent, 0.4f * shine);
    const Color diamonds = Layer(metal, Paints::Darker(colors.Main, 0.2f), across * along / 4.0f);
    return Layer(diamonds, colors.Alt, 0.02f - std::min(std::abs(across), std::abs(along)) / 5.0f);
}

Color Galaxy(Vec3 point, const BallColors& colors) {
    const float cloud = 0.5f + 0.5f * Waves(point, 4.0f);
    // Squaring favours the main colour: a cloud of 0.5 mixes in only a quarter of the other.
    const Color nebula = Math::Lerp(colors.Main, colors.Alt, cloud * cloud);
    const float twinkle = std::min(NearestSpot(point, 60), NearestSpot(-Turned(point), 37));
    return Layer(nebula, colors.Accent, 0.035f - twinkle);
}

Color Plasma(Vec3 point, const BallColors& colors) {
    // Low only where both fields are close to 0, which leaves thin, broken veins: the third colour
    // below 0.05, fading from the accent to the main colour by a third.
    const float veins = std::abs(Waves(point, 5.0f)) + 0.4f * std::abs(Waves(Turned(Turned(point)), 11.0f));
    const Color charged = Math::Lerp(colors.Accent, colors.Main, std::min(veins * 3.0f, 1.0f));
    return Layer(charged, colors.Alt, 0.05f - veins);
}

Color Sun(Vec3 point, const BallColors& colors) {
    const float flare = Waves(point, 6.0f) + 0.5f * Waves(Turned(point), 13.0f);
    // Blended without Layer, so there are no hard edges. The accent starts at a flare of 0.5 and
    // would be full at 1.5.
    return Math::Lerp(Math::Lerp(colors.Alt, colors.Main, 0.5f + 0.5f * flare), colors.Accent,
                      std::clamp(flare - 0.5f, 0.0f, 1.0f));
}

// The lookup goes by name, so rows may stand in any order, but a changed name breaks data that
// still uses the old one. If a name stood twice, the first row would win.
constexpr Named<BallPattern> Patterns[] = {
    {"panels", Panels},       {"segments", Segments}, {"swirl", Swirl},        {"stars", Stars},
    {"melon", Melon},         {"embers", Embers},     {"tennis", Tennis},      {"hoops", Hoops},
    {"checkers", Checkers},   {"basket", Basket},     {"polka", Polka},        {"pool", PoolBall},
    {"baseball", Baseball},   {"zebra", Zebra},       {"rainbow", Rainbow},    {"smiley", Smiley},
    {"planet", Planet},       {"moon", Moon},         {"eyeball", Eyeball},    {"leopard", Leopard},
    {"honeycomb", Honeycomb}, {"disco", Disco},       {"tiger", Tiger},        {"candy", Candy},
    {"snowflake", Snowflake}, {"circuit", Circuit},   {"gold-rush", GoldRush}, {"galaxy", Galaxy},
    {"plasma", Plasma},       {"sun", Sun},
};

} // namespace

// An unknown name throws, with the words "ball pattern" in the message.
BallPattern FindBallPattern(std::string_view name) {
    return FindNamed(Patterns, name, "ball pattern");
}

} // namespace Game
