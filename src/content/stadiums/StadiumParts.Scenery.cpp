/*
 * Builds the scenery that stands around a stadium, one function for each setting. Most of it goes
 * through AroundStadium, which picks places outside the stands and has a callback build one object
 * about the origin, then sizes, turns and moves it there. Landmarks and things in the sky are
 * placed by hand instead. All chance comes from a Scatter with a fixed seed, so the number and
 * order of draws decide the layout: one draw more shifts whatever is drawn after it.
 */
#include "content/stadiums/StadiumParts.h"
#include "content/art/Paints.h"
#include "content/art/Scatter.h"
#include "engine/render/MeshBuilder.h"

namespace Game::StadiumParts {

using namespace Engine;
using namespace Paints;

namespace {

/// Where scenery may go around the stadium: how far beyond the outside of the stands, and over how deep a ring.
struct Ring {
    float Beyond = 4.0f;
    float Depth = 10.0f;
};

/// Calls `add` at `count` places spread around the stadium within `ring`, each with a turn and a size of its own.
void AroundStadium(MeshBuilder& mesh, int count, std::uint32_t seed, Ring ring,
                   const std::function<void(Scatter&)>& add) {
    // The stands' outer half extents, measured from the middle of the pitch.
    constexpr Vec2 Outside(StandsHalfWidth + StandsDepth, StandsHalfLength + StandsDepth);
    Scatter scatter(seed);
    for (int place = 0; place < count; ++place) {
        // Every place has a sector of its own and keeps a tenth of it free at either side, so
        // neighbours never share a direction. With 20 places a sector is 18 degrees: the first
        // falls between 1.8 and 16.2, the second from 19.8 on.
        const float angle =
            2.0f * Math::Pi * (static_cast<float>(place) + scatter.Between(0.1f, 0.9f)) / static_cast<float>(count);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Out to the rectangle of the stands' backs in that direction, then on into the ring.
        const Vec2 edge = Outside + ring.Beyond;
        // The nearer of the two sides is where the ray leaves the rectangle. With an edge of (40,
        // 50) and direction (0.6, 0.8) the distances are 66.7 and 62.5, so it leaves at (37.5,
        // 50). The floor of 0.001 prevents a division by zero along an axis.
        const float toEdge = std::min(edge.x / std::max(std::abs(direction.x), 0.001f),
                                      edge.y / std::max(std::abs(direction.y), 0.001f));
        const Vec2 at = direction * (toEdge + scatter.Between(0.0f, ring.Depth));
        const float size = scatter.Between(0.8f, 1.25f);
        // Sized and turned about its own origin first and moved last; the other way round, both
        // would shift the place as well. The size also scales any offset that `add` gives its
        // shapes.
        mesh.Group([&] { add(scatter); })
            .Scale(size)
            .Rotate({0.0f, scatter.Between(0.0f, 360.0f), 0.0f})
            .Move({at.x, 0.0f, at.y});
    }
}

/// Scenery is seen from afar and has a lot of it, so its round shapes are built small, where they get few sides, and
/// then blown up to their size.
constexpr float Shrink = 0.05f;
// The radius at which spheres and domes are built before they are scaled up.
constexpr float LumpShrink = 0.09f;

/// A sphere, or a stretched one, with eight sides however large it is.
MeshShape AddLump(MeshBuilder& mesh, Vec3 radii, const Color& color) {
    // The scaling is already in the shape that is returned, so a caller's Move is in full units. A
    // radius of 5 is a scale of about 56.
    return mesh.Sphere(LumpShrink, color).Scale(radii / LumpShrink);
}

/// A bent rod with few sides, as `MeshBuilder::Curve`.
MeshShape AddBough(MeshBuilder& mesh, Vec3 from, Vec3 via, Vec3 to, float fromRadius, float toRadius,
                   const Color& color) {
    // Brings the thicker end to a radius of 0.05, and the points with it, so that scaling back
    // restores the whole bough. For a radius of 1.5 the factor is 1/30 and a height of 13 is built
    // as 0.43. At least one radius must be above zero.
    const float shrink = Shrink / std::max(fromRadius, toRadius);
    return mesh.Curve(from * shrink, via * shrink, to * shrink, fromRadius * shrink, toRadius * shrink, color)
        .Scale(1.0f / shrink);
}

MeshShape AddLump(MeshBuilder& mesh, float radius, const Color& color) {
    return AddLump(mesh, Vec3(radius), color);
}

void AddRoundTree(MeshBuilder& mesh, Scatter& scatter, const Color& leaves) {
    mesh.Cylinder(1.0f, 0.7f, 8.0f, Brown, 5);
    // The crown reaches from 6.5 to 16.5 and so hides the top of the trunk at 8. Its shade is
    // drawn anew for each tree, which keeps a row from looking uniform.
    AddLump(mesh, 5.0f, Math::Lerp(leaves, Darker(leaves, 0.3f), scatter.Between(0.0f, 1.0f)))
        .Move({0.0f, 11.5f, 0.0f});
    AddLump(mesh, 3.6f, Lighter(leaves, 0.15f)).Move({2.2f, 14.4f, 1.1f});
}

void AddPine(MeshBuilder& mesh, const Color& needles, const Color& snow) {
    mesh.Cylinder(0.8f, 0.6f, 5.0f, Brown, 5);
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start at 4, 8.6 and 13.2 and are 7 high, so each overlaps the next by 2.4 and
        // leaves no gap; the trunk ends inside the lowest.
        const float base = 4.0f + 4.6f * static_cast<float>(tier);
        const float radius = 5.2f - 1.4f * static_cast<float>(tier);
        mesh.Cone(radius, 7.0f, needles, 7).Move({0.0f, base, 0.0f});
        if (snow.A > 0.0f)
            mesh.Cone(radius * 0.45f, 3.2f, snow, 7).Move({0.0f, base + 3.8f, 0.0f});
    }
}

} // namespace

void AddMeadow(MeshBuilder& mesh) {
    AroundStadium(mesh, 20, 3, {4.0f, 12.0f}, [&](Scatter& scatter) { AddRoundTree(mesh, scatter, Green); });
    // Hills begin at 30, behind the trees, whose ring ends at 4 + 12. They are scaled before they
    // are sunk, so the 6 is in full units and not in those of the small dome.
    AroundStadium(mesh, 5, 8, {30.0f, 25.0f}, [&](Scatter&) {
        mesh.Dome(LumpShrink, Color::Hex(0x57b84a), 60.0f)
            .Scale(Vec3(25.6f, 8.0f, 16.0f) / LumpShrink)
            .Move({0.0f, -6.0f, 0.0f});
    });
}

// The sea is laid by hand at a height of 0.05, just above the land that AddGround puts at 0.
void AddPalms(MeshBuilder& mesh) {
    AroundStadium(mesh, 12, 5, {3.0f, 10.0f}, [&](Scatter& scatter) {
        // Drawn once and applied to the finished palm, so that the crown stays on its trunk.
        const float lean = scatter.Between(-12.0f, 12.0f);
        mesh.Group([&] {
                mesh.Cylinder(0.6f, 0.4f, 11.0f, Tan, 6);
                // One leaf, outlined upright, then laid flat and tipped down. It is moved out from
                // the trunk before Around, which fans five of them 72 degrees apart.
                mesh.Prism({{0.0f, 0.0f}, {2.0f, 0.8f}, {5.5f, 0.5f}, {7.0f, -0.8f}, {4.0f, -0.3f}, {1.5f, -0.5f}},
                           0.3f, Color::Hex(0x2fae55))
                    .Rotate({90.0f, 0.0f, -22.0f})
                    .Move({0.3f, 10.8f, 0.0f})
                    .Around(5);
                AddLump(mesh, 0.55f, Brown).Move({0.6f, 10.6f, 0.0f}).Around(2);
            })
            .Rotate({0.0f, 0.0f, lean});
    });
    // The sea along the far end.
    mesh.Quad({-90.0f, 0.05f, 90.0f}, {90.0f, 0.05f, 90.0f}, {90.0f, 0.05f, 64.0f}, {-90.0f, 0.05f, 64.0f},
              Color::Hex(0x27b8e8))
        .Glowing(0.3f);
}

void AddSkyline(MeshBuilder& mesh) {
    AroundStadium(mesh, 18, 9, {16.0f, 30.0f}, [&](Scatter& scatter) {
        const float height = scatter.Between(24.0f, 52.0f);
        const float width = scatter.Between(5.0f, 8.0f);
        const Color walls = scatter.OneOf(std::array{Navy, Charcoal, Color::Hex(0x3a2f6e)});
        mesh.Box({width, height, width}, walls).Move({0.0f, height / 2.0f, 0.0f});
        // Windows are left out of a silhouette. The draws are all made above, so the buildings
        // keep their places and sizes at any detail. The bands are 0.1 deeper than the walls and
        // stand out 0.05 at front and back; a height of 24 gives a count of 3, one of 52 a count
        // of 7.
        if (mesh.Detail() != MeshDetail::Silhouette)
            mesh.Box({width * 0.7f, 0.5f, width + 0.1f}, Cream)
                .Move({0.0f, 3.0f, 0.0f})
                .Repeat(static_cast<int>(height / 6.0f) - 1, {0.0f, 6.0f, 0.0f})
                .Glowing();
        // Heights run from 24 to 52, so only the tallest towers carry a mast.
        if (height > 44.0f)
            mesh.Cylinder(0.2f, 0.1f, 5.0f, Steel, 4).Move({0.0f, height, 0.0f});
    });
}

void AddDesert(MeshBuilder& mesh) {
    AroundStadium(mesh, 11, 12, {3.0f, 12.0f}, [&](Scatter& scatter) {
        const Color cactus = Color::Hex(0x3f9f48);
        // The middle point lies halfway between the ends, which keeps the trunk straight.
        AddBough(mesh, {0.0f, 0.0f, 0.0f}, (Vec3{0.0f, 0.0f, 0.0f} + Vec3{0.0f, 13.0f, 0.0f}) / 2.0f,
                 {0.0f, 13.0f, 0.0f}, 1.5f, 1.5f, cactus);
        // Starts 1.2 from the axis, inside the trunk's radius of 1.5, so the joint does not show.
        AddBough(mesh, {1.2f, 5.5f, 0.0f}, {5.0f, 5.5f, 0.0f}, {4.6f, 10.5f, 0.0f}, 0.9f, 0.9f, cactus);
        if (scatter.Between(0.0f, 1.0f) > 0.4f)
            AddBough(mesh, {-1.2f, 7.0f, 0.0f}, {-4.4f, 7.0f, 0.0f}, {-4.0f, 11.0f, 0.0f}, 0.8f, 0.8f, cactus);
    });
    // A mesa's foot is 16 wide from its middle, 20 at the largest size of 1.25, so from a ring
    // that begins at 20 it can just reach the stands' backs but not enter them.
    AroundStadium(mesh, 11, 4, {20.0f, 30.0f}, [&](Scatter& scatter) {
        const float height = scatter.Between(22.0f, 32.0f);
        mesh.Cylinder(16.0f, 12.0f, height, Color::Hex(0xc8643a), 7).Faceted();
        // The cap begins 1 below the top, where the body is at most 12.18 in radius, so 12.2 just
        // encloses it. Both have 7 sides, so that their edges line up.
        mesh.Cylinder(12.2f, 12.0f, 1.2f, Color::Hex(0xe88a52), 7).Move({0.0f, height - 1.0f, 0.0f});
    });
}

void AddMountains(MeshBuilder& mesh) {
    // A foot of 34 grows to at most 42.5, so mountains from 55 on stay 12.5 clear of the stands
    // and leave room for pines.
    AroundStadium(mesh, 10, 21, {55.0f, 40.0f}, [&](Scatter& scatter) {
        const float height = scatter.Between(50.0f, 75.0f);
        mesh.Cone(34.0f, height, Color::Hex(0x6f7fa8), 6).Faceted();
        mesh.Cone(12.2f, height * 0.36f, White, 6).Move({0.0f, height * 0.64f, 0.0f}).Faceted();
    });
    AroundStadium(mesh, 24, 22, {4.0f, 12.0f}, [&](Scatter&) { AddPine(mesh, Color::Hex(0x1f7a4a), Color{}); });
}

void AddBlossoms(MeshBuilder& mesh) {
    AroundStadium(mesh, 20, 6, {3.0f, 10.0f}, [&](Scatter& scatter) {
        AddRoundTree(mesh, scatter, scatter.OneOf(std::array{Pink, Color::Hex(0xffb8d9), White}));
    });
    // A gate on the middle line, 16 behind the stands at +z. One post is built and mirrored to the
    // other side, and the beams cross at 9 and 7, below the posts' tops at 10.
    mesh.Group([&] {
            mesh.Box({1.0f, 10.0f, 1.0f}, Red).Move({-5.0f, 5.0f, 0.0f}).Mirror();
            mesh.Box({15.0f, 1.2f, 1.6f}, Red).Move({0.0f, 9.0f, 0.0f});
            mesh.Box({13.0f, 0.8f, 1.2f}, Red).Move({0.0f, 7.0f, 0.0f});
        })
        .Move({0.0f, 0.0f, StandsHalfLength + StandsDepth + 16.0f});
}

void AddNightSky(MeshBuilder& mesh) {
    AddFloodlights(mesh);
    AddLump(mesh, 12.0f, Cream).Move({-70.0f, 120.0f, 230.0f}).Glowing();
    Scatter scatter(31);
    for (int star = 0; star < 70; ++star) {
        const float yaw = scatter.Between(-80.0f, 80.0f);
        const float pitch = scatter.Between(12.0f, 60.0f);
        // Moved out first and then turned about the origin, so every star ends up 240 from the
        // middle in its own direction. Turned first, it would only spin in place.
        mesh.Box(Vec3(scatter.Between(0.8f, 1.6f)), White)
            .Move({0.0f, 0.0f, 240.0f})
            .Rotate({-pitch, yaw, 0.0f})
            .Glowing();
    }
}

void AddVolcano(MeshBuilder& mesh) {
    mesh.Group([&] {
            // The profile climbs to the rim at 42 and then drops inwards to 40, which forms a
            // crater; the glowing disc lies in it below the rim.
            mesh.Lathe({{40.0f, 0.0f}, {22.0f, 26.0f}, {9.0f, 42.0f}, {6.0f, 40.0f}}, Color::Hex(0x4a3040), 9)
                .Faceted();
            mesh.Cylinder(6.0f, 7.0f, 1.0f, Orange, 9).Move({0.0f, 40.5f, 0.0f}).Glowing();
            AddBough(mesh, {7.0f, 40.0f, 0.0f}, (Vec3{7.0f, 40.0f, 0.0f} + Vec3{16.0f, 26.0f, 4.0f}) / 2.0f,
                     {16.0f, 26.0f, 4.0f}, 1.6f, 1.0f, Color::Hex(0xff5a1f))
                .Glowing();
            AddBough(mesh, {-5.0f, 40.0f, 4.0f}, (Vec3{-5.0f, 40.0f, 4.0f} + Vec3{-14.0f, 30.0f, 8.0f}) / 2.0f,
                     {-14.0f, 30.0f, 8.0f}, 1.4f, 0.9f, Color::Hex(0xff5a1f))
                .Glowing();
            // Each copy is about 8.6 from the last, less than the 10 across a puff, so they merge
            // into one rising plume.
            AddLump(mesh, 5.0f, Color::Hex(0x6e5a6a)).Move({2.0f, 50.0f, 0.0f}).Repeat(3, {3.0f, 8.0f, -1.0f});
        })
        .Move({30.0f, 0.0f, 130.0f});
    AroundStadium(mesh, 14, 14, {3.0f, 10.0f}, [&](Scatter& scatter) {
        AddLump(mesh, scatter.Between(2.0f, 4.0f), Color::Hex(0x3a2a3a)).Scale({1.0f, 0.6f, 1.0f}).Faceted();
        AddLump(mesh, 0.8f, Orange).Move({1.6f, 0.8f, 0.0f}).Glowing();
    });
}

void AddWinter(MeshBuilder& mesh) {
    AroundStadium(mesh, 20, 17, {3.0f, 12.0f}, [&](Scatter&) { AddPine(mesh, Color::Hex(0x1f7a4a), White); });
    AroundStadium(mesh, 10, 18, {2.0f, 4.0f}, [&](Scatter& scatter) {
        const Color paper = scatter.OneOf(std::array{Red, Gold, Blue, Purple});
        mesh.Box({3.0f, 2.6f, 3.0f}, paper);
        // The white bands are 0.1 larger than the box, so they stand out 0.05 from its faces
        // instead of sharing them.
        mesh.Box({3.1f, 2.7f, 0.6f}, White).Move({0.0f, 0.0f, 0.0f});
        mesh.Box({0.6f, 2.7f, 3.1f}, White);
    });
    // The three balls overlap, the lowest reaching 5.6 where the next begins at 4.4. The figure is
    // built facing +z and turned 200 degrees before it is moved, which faces it back towards the
    // stadium.
    mesh.Group([&] {
            AddLump(mesh, 3.0f, White).Move({0.0f, 2.6f, 0.0f});
            AddLump(mesh, 2.2f, White).Move({0.0f, 6.6f, 0.0f});
            AddLump(mesh, 1.6f, White).Move({0.0f, 9.6f, 0.0f});
            // The cone points up when built; the quarter turn aims it along +z. It starts at 1.5,
            // just within the head's radius of 1.6.
            mesh.Cone(0.3f, 1.4f, Orange, 5).Rotate({90.0f, 0.0f, 0.0f}).Move({0.0f, 9.6f, 1.5f});
            mesh.Cylinder(1.4f, 1.3f, 1.6f, Charcoal).Move({0.0f, 10.8f, 0.0f});
        })
        .Rotate({0.0f, 200.0f, 0.0f})
        .Move({-26.0f, 0.0f, StandsHalfLength + StandsDepth + 6.0f});
}

void AddSpooky(MeshBuilder& mesh) {
    AroundStadium(mesh, 13, 27, {3.0f, 10.0f}, [&](Scatter& scatter) {
        const Color bark = Color::Hex(0x2a2238);
        mesh.Cylinder(1.4f, 0.6f, 15.0f, bark, 5);
        for (int branch = 0; branch < 2; ++branch) {
            // The two branches leave on opposite sides, at 7 and 9.2, and the second is turned a
            // further 70 degrees, so they do not lie in one plane.
            const float side = branch % 2 == 0 ? 1.0f : -1.0f;
            const float height = 7.0f + 2.2f * static_cast<float>(branch);
            AddBough(mesh, {0.0f, height, 0.0f}, {side * 3.0f, height + 2.2f, 0.0f},
                     {side * scatter.Between(4.5f, 6.5f), height + 5.0f, 0.5f}, 0.45f, 0.1f, bark)
                .Rotate({0.0f, 70.0f * static_cast<float>(branch), 0.0f});
        }
    });
    AroundStadium(mesh, 8, 28, {1.0f, 5.0f}, [&](Scatter& scatter) {
        const float size = scatter.Between(1.6f, 2.6f);
        AddLump(mesh, size, Orange).Scale({1.2f, 0.85f, 1.2f}).Move({0.0f, size * 0.8f, 0.0f});
        mesh.Cylinder(0.25f, 0.2f, 0.8f, Green, 5).Move({0.0f, size * 1.5f, 0.0f});
        // One eye, set forward by 1.15 of the size where the pumpkin bulges to 1.2, so that it
        // sits at the curved face; Mirror adds the other.
        mesh.Prism({{-0.4f, 0.0f}, {0.0f, 0.5f}, {0.4f, 0.0f}}, 0.1f, Gold)
            .Move({0.55f, size * 0.95f, size * 1.15f})
            .Mirror()
            .Glowing();
    });
    AddLump(mesh, 14.0f, Color::Hex(0xfff0b0)).Move({60.0f, 110.0f, 230.0f}).Glowing();
}

} // namespace Game::StadiumParts
