/*
 * Builds the flat land, the markings and the boards as meshes, and paints the boards' texture.
 * AddGround nests rectangles about the origin, from the turf out to a far ring that takes the
 * horizon's colour, with the lines just above the turf. AddBoards and PaintBoards meet through the
 * panel count: runs are measured in panels, and the texture holds one length of them and repeats.
 * Much is drawn for one part and then turned or mirrored, so a change to a quarter shows in the
 * others.
 */
#include "content/stadiums/StadiumParts.h"

#include "content/art/Paints.h"
#include "content/stadiums/StadiumStyle.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace Game::StadiumParts {

using namespace Engine;
using namespace PitchDimensions;

namespace {

constexpr float LineWidth = 0.24f;
// Lifts the lines off the turf, which lies at height 0; in the same plane the two would flicker
// through each other.
constexpr float LineHeight = 0.012f;
constexpr float LineInset = 0.8f; ///< From the boards to the touch and goal lines.
constexpr float HazeRadius = 70.0f;
constexpr float WorldRadius = 220.0f;

constexpr float BoardHeight = 1.25f;
constexpr float BoardThickness = 0.35f;
constexpr float GoalOpening = (GoalHalfWidth + PostRadius) * GoalRootScale + 0.1f;
constexpr int BoardPanels = 4; ///< In one length of the boards' texture.

// Corners run clockwise as seen from above, the same order in which AddArc and AddBoardRun list
// theirs as seen from the side that shows.
MeshShape AddPatch(MeshBuilder& mesh, Vec2 min, Vec2 max, const Color& color, float height = 0.0f) {
    return mesh.Quad({min.x, height, max.y}, {max.x, height, max.y}, {max.x, height, min.y}, {min.x, height, min.y},
                     color);
}

/// Covers what lies between two rectangles about the origin.
void AddSurround(MeshBuilder& mesh, Vec2 inner, Vec2 outer, const Color& color) {
    // Two strips and their half turn make the whole frame without overlap. With inner (2, 3) and
    // outer (5, 6), the first covers x -5 to 5 and z 3 to 6, the second x 2 to 5 and z -3 to 3.
    mesh.Group([&] {
            AddPatch(mesh, {-outer.x, inner.y}, outer, color);
            AddPatch(mesh, {inner.x, -inner.y}, {outer.x, inner.y}, color);
        })
        .Around(2);
}

void AddTurf(MeshBuilder& mesh, const StadiumStyle& style) {
    constexpr int Columns = 8;
    constexpr int Rows = 18;
    const Vec2 corner(-HalfWidth, -StandsHalfLength);
    const Vec2 cell = -2.0f * corner / Vec2(Columns, Rows);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Leaving out the row gives stripes along the pitch, leaving out the column gives
            // stripes across it, and keeping both gives a chequerboard. Row 1, column 2 is step 2
            // and light for Lanes, step 1 and dark for Bands, and step 3 and dark otherwise.
            const int step = (style.Pattern == GroundPattern::Lanes ? 0 : row) +
                             (style.Pattern == GroundPattern::Bands ? 0 : column);
            const Color tone = step % 2 == 0 ? style.GroundLight : style.GroundDark;
            // The turf dims a little towards the boards, which keeps the eye on the middle.
            AddPatch(mesh, corner + cell * Vec2(column, row), corner + cell * Vec2(column + 1, row + 1), tone)
                .Paint([&](Vec3 point) {
                    // The cube keeps the middle even: halfway to the boards the share is about
                    // 0.014, at the boards the full 0.11.
                    return Paints::Darker(tone, 0.11f * std::pow(std::abs(point.x) / HalfWidth, 3.0f));
                });
        }
    }
}

// Only for lines along x or z, as a slanting one would fill its whole rectangle. The ends reach
// half a width further, so lines that meet at a corner close it; the two points may come in either
// order.
void AddLine(MeshBuilder& mesh, Vec2 from, Vec2 to, const Color& color) {
    AddPatch(mesh, glm::min(from, to) - LineWidth / 2.0f, glm::max(from, to) + LineWidth / 2.0f, color, LineHeight);
}

/// Angles are in degrees, clockwise from +z. A radius of half the line's width makes a spot.
void AddArc(MeshBuilder& mesh, Vec2 center, float radius, float from, float to, const Color& color,
            float width = LineWidth) {
    // Wide arcs take steps of at most 4 degrees, small ones 15: the corner's quarter circle has 6
    // steps, a spot 24. Nothing is drawn unless `to` is greater than `from`.
    const int steps = static_cast<int>(std::ceil((to - from) / (radius > 2.0f ? 4.0f : 15.0f)));
    const auto point = [&](int step, float reach) {
        const float angle = glm::radians(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        return Vec3(center.x + reach * std::sin(angle), LineHeight, center.y + reach * std::cos(angle));
    };
    const float inner = radius - width / 2.0f;
    const float outer = radius + width / 2.0f;
    for (int step = 0; step < steps; ++step) {
        mesh.Face({point(step, outer), point(step + 1, outer), point(step + 1, inner), point(step, inner)}, color);
    }
}

void AddSpot(MeshBuilder& mesh, Vec2 center, float radius, const Color& color) {
    // A ring as wide as the spot's radius and centred on half of it has no hole: for 0.3 it runs
    // from 0 to 0.3.
    AddArc(mesh, center, radius / 2.0f, 0.0f, 360.0f, color, radius);
}

void AddMarkings(MeshBuilder& mesh, const Color& color) {
    const float side = HalfWidth - LineInset;
    const float end = HalfLength - LineWidth;
    // Half a box, from the middle line to its side; mirroring the quarter adds the other half.
    const auto addBox = [&](float halfWidth, float depth) {
        AddLine(mesh, {0.0f, end - depth}, {halfWidth, end - depth}, color);
        AddLine(mesh, {halfWidth, end - depth}, {halfWidth, end}, color);
    };
    const Vec2 penaltySpot(0.0f, end - BoxDepth * 0.72f);

    const auto addQuarter = [&] {
        AddLine(mesh, {side, 0.0f}, {side, end}, color);
        AddLine(mesh, {0.0f, end}, {side, end}, color);
        addBox(BoxHalfWidth, BoxDepth);
        addBox(GoalOpening + 1.6f, 4.2f);
        AddArc(mesh, {side, end}, 1.4f, 180.0f, 270.0f, color);
        AddArc(mesh, Vec2(0.0f), CenterCircleRadius, 0.0f, 90.0f, color);
        // The angle from the spot at which its circle crosses the front of the box, so that only
        // the part outside the box is drawn. Were the front half a radius away, it would be 60
        // degrees and the arc would run from 120 to 180. The front must lie within the radius, or
        // acos has no answer.
        const float arcAngle = glm::degrees(std::acos((penaltySpot.y - (end - BoxDepth)) / CenterCircleRadius));
        AddArc(mesh, penaltySpot, CenterCircleRadius, 180.0f - arcAngle, 180.0f, color);
    };
    // The quarter is mirrored to a half and the half turned to make the whole. The penalty spot
    // lies on the mirror line, so it joins after the mirroring and is drawn once in each half.
    mesh.Group([&] {
            mesh.Group(addQuarter).Mirror();
            AddSpot(mesh, penaltySpot, 0.3f, color);
        })
        .Around(2);
    AddLine(mesh, {-side, 0.0f}, {side, 0.0f}, color);
    AddSpot(mesh, Vec2(0.0f), 0.3f, color);
}

/// A run of boards from `left` to `right` as seen from the pitch, showing `panels` panels.
void AddBoardRun(MeshBuilder& mesh, Vec3 left, Vec3 right, int firstPanel, int panels) {
    const Vec3 up(0.0f, BoardHeight, 0.0f);
    // Points away from the pitch only while `left` and `right` are as seen from it; swapped, the
    // boards would grow inwards and their faces turn round.
    const Vec3 back = BoardThickness * glm::normalize(glm::cross(right - left, up));
    // May pass 1, which relies on the texture repeating: 12 panels from 0 span 0 to 3, and 2
    // panels from 3 span 0.75 to 1.25, showing the last panel and then the first.
    const Vec2 uvMin(static_cast<float>(firstPanel) / BoardPanels, 0.0f);
    const Vec2 uvMax(static_cast<float>(firstPanel + panels) / BoardPanels, 1.0f);
    const Color rear = Paints::Darker(Paints::Paper, 0.25f);
    mesh.Quad(left + up, right + up, right, left, Paints::White).Textured(uvMin, uvMax);
    mesh.Quad(left + up + back, right + up + back, right + up, left + up, Paints::White);
    mesh.Quad(right + up + back, left + up + back, left + back, right + back, rear);
    mesh.Quad(left + up + back, left + up, left, left + back, rear);
    mesh.Quad(right + up, right + up + back, right + back, right, rear);
}

void PaintBoardPanel(Painter& painter, int panel, const Color& ground) {
    // The motif must stand out from its ground, so a ground whose channels average above 0.8 gets
    // a dark one.
    const bool pale = ground.R + ground.G + ground.B > 2.4f;
    const Color motif = pale ? Paints::Navy : Paints::White;
    painter.Fill(ground);
    if (panel % 2 == 1) {
        painter.Lettering("VELOTRIX", {100.0f, 20.0f}, 31.0f, motif);
    } else if (panel == 0) {
        for (const float x : {60.0f, 100.0f, 140.0f}) {
            painter.Star({x, 21.0f}, 13.0f, motif);
        }
    } else {
        for (const float x : {62.0f, 84.0f, 106.0f, 128.0f}) {
            painter.Line({{x, 11.0f}, {x + 10.0f, 20.0f}, {x, 29.0f}}, 6.0f, motif);
        }
    }
    painter.Rectangle({0.0f, 37.0f}, {200.0f, 40.0f}, Paints::Darker(ground));
}

} // namespace

void AddGround(MeshBuilder& mesh, const StadiumStyle& style) {
    const Vec2 turf(HalfWidth, StandsHalfLength);
    const Vec2 apron = Vec2(StandsHalfWidth, StandsHalfLength) + StandsDepth;
    AddMarkings(mesh, style.Lines);
    AddTurf(mesh, style);
    AddSurround(mesh, turf, apron, style.Apron);
    // The far ring's inner edge is this square's outer edge. That ring is coloured while it still
    // lies along +z, before it is turned to the other sides, because its test looks at z alone.
    AddSurround(mesh, apron, Vec2(HazeRadius), style.Countryside);
    // Far away the land melts into the sky.
    mesh.Quad({-WorldRadius, 0.0f, WorldRadius}, {WorldRadius, 0.0f, WorldRadius}, {HazeRadius, 0.0f, HazeRadius},
              {-HazeRadius, 0.0f, HazeRadius}, style.Countryside)
        .Paint([&](Vec3 point) { return point.z > HazeRadius ? style.SkyHorizon : style.Countryside; })
        .Around(4);
}

void AddBoards(MeshBuilder& mesh, int run) {
    // Three runs about one half, and the same turned about the middle for the other.
    const float turn = run < BoardRuns / 2 ? 1.0f : -1.0f;
    // Negating both x and z is a half turn and not a mirroring, so left stays left as seen from
    // the pitch.
    const auto at = [turn](float x, float z) { return Vec3(x * turn, 0.0f, z * turn); };
    switch (run % (BoardRuns / 2)) {
    case 0: AddBoardRun(mesh, at(HalfWidth, HalfLength), at(HalfWidth, -HalfLength), 0, 12); break;
    // The end runs reach one board's thickness past the side, which closes the corner behind the
    // side run.
    case 1: AddBoardRun(mesh, at(-HalfWidth - BoardThickness, HalfLength), at(-GoalOpening, HalfLength), 3, 2); break;
    default: AddBoardRun(mesh, at(GoalOpening, HalfLength), at(HalfWidth + BoardThickness, HalfLength), 2, 2);
    }
}

std::shared_ptr<Texture> PaintBoards(const StadiumStyle& style) {
    constexpr int PanelWidth = 256;
    constexpr int PanelHeight = 64;
    const auto paint = [colors = style.Boards](Painter& painter) {
        for (int panel = 0; panel < BoardPanels; ++panel) {
            // Each panel is drawn in units of 200 by 40, whatever its size in texels. Colours
            // start again when there are fewer than panels, so the list must hold at least one.
            painter.Within(Vec2(panel * PanelWidth, 0), Vec2((panel + 1) * PanelWidth, PanelHeight), {200.0f, 40.0f},
                           [&] { PaintBoardPanel(painter, panel, colors[panel % colors.size()]); });
        }
    };
    return Texture::Painted(BoardPanels * PanelWidth, PanelHeight, paint, {.Repeat = true, .Mipmaps = true});
}

} // namespace Game::StadiumParts
