/*
 * Builds the mesh of the stands and what belongs to them: crowd texture, team decorations, clouds
 * and floodlights. HalfEdge traces the front edge round half the pitch, and AddStrip spans two
 * neighbouring edge points with a band between two (depth, height) pairs. AddStands stacks such
 * bands into walls, seats and rim, then turns the half round to close the ring. AddSeats and
 * PaintCrowd share the grid of CrowdColumns by CrowdRows, so a change to that layout has to suit
 * both. Random choices come from a Scatter started with a fixed number, and each draw moves it on,
 * so reordering draws changes the picture.
 */
#include "content/stadiums/StadiumParts.h"

#include "content/art/Paints.h"
#include "content/art/Scatter.h"
#include "content/stadiums/StadiumStyle.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace Game::StadiumParts {

using namespace Engine;
using namespace PitchDimensions;

namespace {

constexpr float CornerRadius = 4.0f;
constexpr float RimHeight = 0.7f;
// With a StandsHeight of 9.4 this is 8.7, the height at which the last row of seats ends and the
// rim strip in AddStands begins.
constexpr float SeatsTop = StandsHeight - RimHeight;

constexpr int CrowdColumns = 16;               ///< In one tile of the crowd's texture; the first is a stairway.
constexpr int MiddleColumn = CrowdColumns / 2; ///< Where a straight row's seats are centred.
constexpr int CrowdRows = 10;
// A column is 12.5 / 16, about 0.78 units wide, before AddSeats rounds a row to whole columns.
constexpr float CrowdTileLength = 12.5f;

/// A point on the stands' front edge.
struct EdgePoint {
    Vec3 Position;
    Vec3 Outwards;

    Vec3 At(float depth, float height) const { return Position + Outwards * depth + Vec3(0.0f, height, 0.0f); }
};

/// The front edge around the half at high z, left to right as seen from the pitch.
std::vector<EdgePoint> HalfEdge() {
    constexpr int CornerSteps = 4;
    std::vector<EdgePoint> edge{{{-StandsHalfWidth, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}}};
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 center(side * (StandsHalfWidth - CornerRadius), 0.0f, StandsHalfLength - CornerRadius);
        for (int step = 0; step <= CornerSteps; ++step) {
            // The left corner runs from -90 to 0 degrees and the right one from 0 to 90. With the
            // two ends at z = 0 that makes 12 points and 11 strips: a side, four corner pieces,
            // the back, four corner pieces and the other side.
            const float angle = glm::radians(45.0f * (side - 1.0f) + 90.0f * static_cast<float>(step) / CornerSteps);
            const Vec3 outwards(std::sin(angle), 0.0f, std::cos(angle));
            edge.push_back({center + outwards * CornerRadius, outwards});
        }
    }
    edge.push_back({{StandsHalfWidth, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    return edge;
}

/// The strip between two edge points from one (depth, height) up to another.
MeshShape AddStrip(MeshBuilder& mesh, const EdgePoint& left, const EdgePoint& right, Vec2 low, Vec2 high,
                   const Color& color) {
    // The corners go round from the upper left. Textured in AddSeats relies on this order, and
    // swapping `low` and `high` turns the strip to face the other way.
    return mesh.Quad(left.At(high.x, high.y), right.At(high.x, high.y), right.At(low.x, low.y), left.At(low.x, low.y),
                     color);
}

void AddSeats(MeshBuilder& mesh, const EdgePoint& left, const EdgePoint& right) {
    // Row by row, each with its own length, so that the fans keep their width round the corners.
    const auto rowEdge = [](int row) {
        // Each row climbs 0.9 in depth and 0.7 in height, from (0, 1.7) up to (9, 8.7).
        return glm::mix(Vec2(0.0f, FrontWallHeight), Vec2(StandsDepth, SeatsTop), static_cast<float>(row) / CrowdRows);
    };
    for (int row = 0; row < CrowdRows; ++row) {
        const float length = glm::distance(left.At(rowEdge(row).x, 0.0f), right.At(rowEdge(row).x, 0.0f));
        // Whole seats only, so that no fan is cut at a seam. In a corner piece the front row is
        // about 1.56 long and gets 2 seats, the last row about 4.72 and gets 6.
        const float seats = std::round(length / CrowdTileLength * CrowdColumns);
        // The directions match exactly only along the back. On the sides the cosine of 90 degrees
        // comes out as a tiny number instead of 0, so those runs are recognised by their seat
        // count, which no corner piece reaches.
        const bool straight = left.Outwards == right.Outwards || seats >= CrowdColumns;
        // Straight rows are centred on MiddleColumn and rely on the texture repeating: 32 seats
        // cover columns -8 to 24. Corner pieces start between column 1 and 9, and with at most 6
        // seats end by column 15, so they show neither the stairway nor the next tile.
        const float firstSeat = straight ? std::floor(-seats / 2.0f) + static_cast<float>(MiddleColumn)
                                         : 1.0f + std::floor(std::abs(left.Outwards.x) * 8.0f);
        // Every row has its own tenth of the texture: row 0 uses 0.9 to 1, row 9 uses 0 to 0.1.
        const float top = 1.0f - static_cast<float>(row + 1) / CrowdRows;
        AddStrip(mesh, left, right, rowEdge(row), rowEdge(row + 1), Paints::White)
            .Textured({firstSeat / CrowdColumns, top}, {(firstSeat + seats) / CrowdColumns, top + 1.0f / CrowdRows});
    }
}

/// One fan on a canvas 10 wide and 10 high, of which the seat in front hides the bottom.
void PaintFan(Painter& painter, const StadiumStyle& style, Scatter& scatter) {
    constexpr std::array Complexions{Color::Hex(0xffd0a6), Color::Hex(0xf0b27d), Color::Hex(0xc98652),
                                     Color::Hex(0x93603c)};
    constexpr float Haze = 0.33f; // Keeps the crowd quieter than the players.
    const Color shirt = Math::Lerp(scatter.OneOf(style.Crowd), style.Stands, Haze);
    const Color skin = Math::Lerp(scatter.OneOf(Complexions), style.Stands, Haze);
    const float x = scatter.Between(4.7f, 5.3f);
    const float y = scatter.Between(3.0f, 4.2f);
    if (scatter.Between(0.0f, 1.0f) < 0.25f) {
        // Raised arms, drawn before shirt and head so that these cover the shoulder ends. Smaller
        // y is higher up on this canvas.
        painter.Line({{x - 2.8f, y + 3.6f}, {x - 3.8f, y - 1.2f}}, 1.4f, skin);
        painter.Line({{x + 2.8f, y + 3.6f}, {x + 3.8f, y - 1.2f}}, 1.4f, skin);
    }
    painter.Rectangle({x - 3.8f, y + 2.0f}, {x + 3.8f, 14.0f}, shirt, 2.6f);
    painter.Circle({x, y}, 2.7f, skin);
}

void PaintCrowdRow(Painter& painter, const StadiumStyle& style, Scatter& scatter) {
    constexpr Vec2 Seat(10.0f, 10.0f);
    painter.Gradient({0.0f, 0.0f}, Paints::Darker(style.Stands, 0.35f), {0.0f, Seat.y}, style.Stands);
    // Two steps in column 0, which the loop over the seats leaves free of fans.
    for (const float y : {0.0f, Seat.y / 2.0f}) {
        painter.Rectangle({0.0f, y}, {Seat.x, y + 3.6f}, Paints::Lighter(style.Stands, 0.16f));
    }
    for (int column = 1; column < CrowdColumns; ++column) {
        if (scatter.Between(0.0f, 1.0f) < 0.95f) {
            painter.Within(Seat * Vec2(column, 0), Seat * Vec2(column + 1, 1), Seat,
                           [&] { PaintFan(painter, style, scatter); });
        }
    }
    // Drawn last to cover the fans' lower ends, and from column 1 on so that the stairway stays
    // open.
    painter.Rectangle({Seat.x, 9.2f}, Seat * Vec2(CrowdColumns, 1), Paints::Lighter(style.Stands, 0.1f));
}

/// Its cloth flies towards +x, or with a `flight` of -1 towards -x.
void AddFlag(MeshBuilder& mesh, Vec3 foot, float height, float size, float flight = 1.0f) {
    mesh.Cylinder(0.05f * size, 0.05f * size, height, Paints::Darker(Paints::White, 0.45f), 4).Move(foot);
    const Vec3 top = foot + Vec3(0.0f, height, 0.0f);
    // The tip drops 0.42 times the size, half of the 0.84 along the pole. A negative `flight`
    // mirrors the triangle and so reverses its corner order, hence both sides are shown.
    mesh.Face({top, top + size * Vec3(1.3f * flight, -0.42f, 0.2f), top - Vec3(0.0f, 0.84f * size, 0.0f)},
              Paints::White)
        .TwoSided();
}

/// An upright disc facing -z, with everything below y = 0 cut away.
void AddPuff(MeshBuilder& mesh, Vec3 center, float radius, const Color& color) {
    constexpr int Corners = 20;
    std::vector<Vec3> corners;
    for (int corner = 0; corner < Corners; ++corner) {
        const float angle = glm::radians(360.0f * static_cast<float>(corner) / Corners);
        // Corners below the ground line are lifted onto it, not removed. A puff at height 0.4 with
        // radius 0.6 would reach -0.2 and gets a flat base at 0 instead.
        corners.emplace_back(center.x + radius * std::sin(angle), std::max(center.y + radius * std::cos(angle), 0.0f),
                             center.z);
    }
    mesh.Face(corners, color);
}

} // namespace

void AddStands(MeshBuilder& mesh, const StadiumStyle& style) {
    const std::vector<EdgePoint> edge = HalfEdge();
    const auto addHalf = [&] {
        for (std::size_t point = 1; point < edge.size(); ++point) {
            const EdgePoint& left = edge[point - 1];
            const EdgePoint& right = edge[point];
            AddStrip(mesh, left, right, {0.0f, 0.0f}, {0.0f, FrontWallHeight}, Paints::Darker(style.Stands));
            AddSeats(mesh, left, right);
            AddStrip(mesh, left, right, {StandsDepth, SeatsTop}, {StandsDepth, StandsHeight}, Paints::Paper);
            AddStrip(mesh, left, right, {StandsDepth, StandsHeight}, {StandsDepth + 1.0f, StandsHeight}, Paints::White);
            // The strip runs from the top down to the ground, which makes this outer wall face
            // away from the pitch.
            AddStrip(mesh, left, right, {StandsDepth + 1.0f, StandsHeight}, {StandsDepth + 1.0f, 0.0f}, style.Stands);
        }
    };
    // The edge ends at z = 0 on both sides, at equal distances from the middle, so the half turn
    // joins the two halves without a gap.
    mesh.Group(addHalf).Around(2);
}

std::shared_ptr<Texture> PaintCrowd(const StadiumStyle& style) {
    constexpr int Width = 768;
    constexpr int RowHeight = 48;
    // The style is copied into the painter function, which therefore doesn't depend on the
    // caller's reference staying alive. A seat is 48 by 48 pixels, so its 10 by 10 canvas isn't
    // stretched.
    const auto paint = [style](Painter& painter) {
        Scatter scatter(7);
        for (int row = 0; row < CrowdRows; ++row) {
            painter.Within(Vec2(0, row * RowHeight), Vec2(Width, (row + 1) * RowHeight), Vec2(10 * CrowdColumns, 10),
                           [&] { PaintCrowdRow(painter, style, scatter); });
        }
    };
    return Texture::Painted(Width, CrowdRows * RowHeight, paint, {.Repeat = true, .Mipmaps = true});
}

void AddTeamDecorations(MeshBuilder& mesh) {
    const std::vector<EdgePoint> edge = HalfEdge();
    for (std::size_t point = 1; point < edge.size(); ++point) {
        // Hangs 0.05 in front of the wall, since two surfaces at the same depth would flicker.
        AddStrip(mesh, edge[point - 1], edge[point], {-0.05f, FrontWallHeight - 0.55f},
                 {-0.05f, FrontWallHeight + 0.05f}, Paints::White);
    }
    for (const float x : {-17.5f, -10.5f, -3.5f, 3.5f, 10.5f, 17.5f}) {
        AddFlag(mesh, {x, StandsHeight, StandsHalfLength + StandsDepth + 0.5f}, 2.6f, 1.3f);
    }
    // The corner flags fly away from the pitch, so that their cloth never hangs between the camera and play.
    for (const float side : {-1.0f, 1.0f}) {
        AddFlag(mesh, {side * (HalfWidth + 0.2f), 0.0f, HalfLength + 0.2f}, 3.2f, 1.0f, side);
    }
}

void AddClouds(MeshBuilder& mesh, const StadiumStyle& style) {
    constexpr int Clouds = 22;
    constexpr float Distance = 260.0f;
    if (style.Clouds.A == 0.0f) {
        return;
    }
    Scatter scatter(11);
    for (int cloud = 0; cloud < Clouds; ++cloud) {
        const float size = scatter.Between(4.6f, 6.4f);
        // Even clouds fly high and odd ones low, so neighbours in the ring differ in height.
        const float height = cloud % 2 == 0 ? scatter.Between(52.0f, 60.0f) : scatter.Between(37.0f, 42.0f);
        const auto addPuffs = [&] {
            AddPuff(mesh, {-1.75f, 0.4f, 0.0f}, 0.6f, style.Clouds);
            AddPuff(mesh, {-0.75f, 0.65f, 0.0f}, scatter.Between(0.8f, 1.05f), style.Clouds);
            AddPuff(mesh, {0.5f, 0.7f, 0.0f}, scatter.Between(0.85f, 1.2f), style.Clouds);
            AddPuff(mesh, {1.65f, 0.42f, 0.0f}, 0.68f, style.Clouds);
        };
        // The colour depends on the puff's own height, so it is set before scaling and moving: 55%
        // cloud colour at the base, 85% at y = 1. The turn follows the move, which carries each
        // cloud round the pitch in steps of 360 / 22 degrees with its face to the middle.
        mesh.Group(addPuffs)
            .Paint([&](Vec3 point) { return Math::Lerp(style.SkyHorizon, style.Clouds, 0.55f + 0.3f * point.y); })
            .Glowing()
            .Scale({size, size * 0.85f, size})
            .Move({0.0f, height, Distance})
            .Rotate({0.0f, 360.0f * (static_cast<float>(cloud) + 0.52f) / Clouds, 0.0f});
    }
}

void AddFloodlights(MeshBuilder& mesh) {
    constexpr float MastHeight = 18.0f;
    const auto addLamps = [&] {
        mesh.Box({5.4f, 3.0f, 0.6f}, Paints::Navy);
        // One lamp becomes three across and two up, six in all, on the panel's -z side.
        mesh.Box({1.3f, 1.0f, 0.2f}, Paints::Cream)
            .Move({-1.65f, -0.65f, -0.35f})
            .Repeat(3, {1.65f, 0.0f, 0.0f})
            .Repeat(2, {0.0f, 1.3f, 0.0f})
            .Glowing();
    };
    const auto addMast = [&] {
        mesh.Cylinder(0.5f, 0.3f, MastHeight, Paints::Paper, 6);
        mesh.Group(addLamps).Rotate({-18.0f, 0.0f, 0.0f}).Move({0.0f, MastHeight, -0.5f});
    };
    // The mast is 12 units from the corner's centre along both axes, about 17 in a straight line,
    // and so clears the outer wall at radius 14. Mirroring and the half turn make four masts of
    // it.
    mesh.Group(addMast)
        .Rotate({0.0f, 35.0f, 0.0f})
        .Move({StandsHalfWidth + StandsDepth - 1.0f, 0.0f, StandsHalfLength + StandsDepth - 1.0f})
        .Mirror()
        .Around(2);
}

} // namespace Game::StadiumParts
