/*
 * Models the goals and their nets, in the units of the goal's root with +z pointing into the net.
 * The meshes and the net material are built once in Parts and shared. AddFrame gives posts, roof
 * and side nets but leaves the back open, to be closed by AddStillNet or AddClothNet.
 * QueueAwayGoal draws a whole goal straight into a render queue, without scene objects.
 */
#include "content/stadiums/GoalLooks.h"

#include "content/art/Materials.h"
#include "content/art/Paints.h"
#include "content/pitch/PitchDimensions.h"
#include "engine/core/Global.h"
#include "engine/physics/Cloth.h"
#include "engine/render/ClothRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Game::GoalLooks {

using namespace Engine;
using namespace PitchDimensions;

namespace {

constexpr float MeshSize = 0.35f; ///< From one cord of the net to the next.

/// The cloth hangs in front of the goal's back wall, which leaves it room to bulge.
constexpr float ClothDepth = GoalDepth - 0.45f;
// The 21 by 9 points make 20 by 8 cells, the same count of squares that AddNetting works out for
// the still back: 7 / 0.35 = 20 and 2.7 / 0.35 = 7.7, rounded to 8.
constexpr int ClothColumns = 21;
constexpr int ClothRows = 9;

void AddPosts(MeshBuilder& mesh) {
    constexpr float StayRadius = 0.045f;
    constexpr Vec3 Corner(GoalHalfWidth, GoalHeight, 0.0f);
    constexpr Vec3 Back(0.0f, 0.0f, ClothDepth);
    // The foot lies one stay radius up, so that the stays along the ground rest on it instead of
    // sinking in.
    constexpr Vec3 Foot(GoalHalfWidth, StayRadius, 0.0f);
    const auto addRod = [&](Vec3 from, Vec3 to, float radius) {
        const int sides = radius < PostRadius ? 4 : 10;
        const Mat4 lean = glm::mat4_cast(Math::FromToRotation(Math::Up, to - from));
        // The rod is made upright at the origin, so it has to be turned before it is moved; the
        // other way round it would swing away from `from`.
        mesh.Lathe({{radius, 0.0f}, {radius, glm::distance(from, to)}}, Paints::White, sides)
            .Transform(lean)
            .Move(from);
    };
    const auto addSide = [&] {
        addRod(Foot - Vec3(0.0f, StayRadius, 0.0f), Corner, PostRadius);
        // Modelled large, so as to be as round as the posts that it joins.
        mesh.Sphere(0.5f, Paints::White).Scale(2.0f * PostRadius).Move(Corner);
        addRod(Corner, Corner + Back, StayRadius);
        addRod(Corner + Back, Foot + Back, StayRadius);
        addRod(Foot, Foot + Back, StayRadius);
    };
    const Vec3 across(-2.0f * GoalHalfWidth, 0.0f, 0.0f);
    const auto addAll = [&] {
        // Only the side at +x is modelled and the mirror supplies the other. The rods across
        // already span the full width, so they stay out of the mirrored group.
        mesh.Group(addSide).Mirror();
        addRod(Corner, Corner + across, PostRadius);
        addRod(Corner + Back, Corner + Back + across, StayRadius);
        addRod(Foot + Back, Foot + Back + across, StayRadius);
    };
    mesh.Group(addAll).Glowing(0.45f);
}

MeshShape AddNetting(MeshBuilder& mesh, Vec3 corner, Vec3 across, Vec3 down) {
    // Rounding to whole squares keeps the cords from being cut off at an edge. The roof, 7 by
    // 1.75, gets 20 by 5.
    const Vec2 meshes = glm::round(Vec2(glm::length(across), glm::length(down)) / MeshSize);
    return mesh.Quad(corner, corner + across, corner + across + down, corner + down, Paints::White)
        .Textured({}, meshes);
}

constexpr Vec3 TopLeft(-GoalHalfWidth, GoalHeight, 0.0f);
constexpr Vec3 Across(2.0f * GoalHalfWidth, 0.0f, 0.0f);
constexpr Vec3 Down(0.0f, -GoalHeight, 0.0f);
constexpr Vec3 Deep(0.0f, 0.0f, ClothDepth);

void AddRoofAndSides(MeshBuilder& mesh) {
    AddNetting(mesh, TopLeft, Across, Deep);
    AddNetting(mesh, TopLeft, Deep, Down).Mirror();
}

void PaintMesh(Painter& painter) {
    painter.Fill(Colors::White.WithAlpha(0.1f));
    // Cords are painted along two edges only. The repeated tile next to it supplies the other two,
    // and painting all four would double their width.
    painter.Rectangle({0.0f, 0.0f}, {32.0f, 4.0f}, Colors::White.WithAlpha(0.9f));
    painter.Rectangle({0.0f, 0.0f}, {4.0f, 32.0f}, Colors::White.WithAlpha(0.9f));
}

/// Shared by all goals.
struct Parts {
    std::shared_ptr<Mesh> Posts = Mesh::Generated(AddPosts);
    std::shared_ptr<Mesh> RoofAndSides = Mesh::Generated(AddRoofAndSides);
    std::shared_ptr<Mesh> Back =
        Mesh::Generated([](MeshBuilder& mesh) { AddNetting(mesh, TopLeft + Deep, Across, Down); });
    // Repeating is essential, as the netting's texture coordinates run far past 1, up to 20 across
    // the back.
    std::shared_ptr<Material> Net =
        Materials::SeeThrough(Texture::Painted(32, 32, PaintMesh, {.Repeat = true, .Mipmaps = true}));
};

} // namespace

void AddFrame(SceneObject& goal) {
    const Parts& parts = Global<Parts>();
    SceneObject& frame = goal.AddChild("Frame");
    frame.Add<MeshRenderer>(parts.Posts, Materials::Lit(), true);
    frame.Add<MeshRenderer>(parts.RoofAndSides, parts.Net);
}

SceneObject& AddStillNet(SceneObject& goal) {
    const Parts& parts = Global<Parts>();
    return goal.AddChild("StillNet").Add<MeshRenderer>(parts.Back, parts.Net).Owner();
}

Cloth& AddClothNet(SceneObject& goal) {
    // Dividing by the last index, not the count, puts the outer points right on the edges. Row 4,
    // column 10 has shares of 0.5 and 0.5, the middle of the back at (0, 1.35, 1.75).
    const Vec2 lastPoint(ClothColumns - 1, ClothRows - 1);
    std::vector<Vec3> points;
    for (int row = 0; row < ClothRows; ++row) {
        for (int column = 0; column < ClothColumns; ++column) {
            const Vec2 share = Vec2(column, row) / lastPoint;
            points.push_back(TopLeft + Deep + Across * share.x + Down * share.y);
        }
    }

    SceneObject& net = goal.AddChild("ClothNet");
    // The points go in row by row from the top left, and the column count tells the cloth where
    // each row ends, so the loops above must keep that order.
    auto& cloth = net.Add<Cloth>(ClothColumns, std::move(points));
    net.Add<ClothRenderer>().Surface = Global<Parts>().Net;
    return cloth;
}

void QueueAwayGoal(RenderQueue& queue) {
    const Parts& parts = Global<Parts>();
    // The goal is scaled about its own root first and then moved, so the 40 units to the goal line
    // are not multiplied by 1.5. No turn is needed, since the away goal's net already lies towards
    // +z.
    const Mat4 place = glm::scale(glm::translate(Mat4(), Math::Forward * HalfLength), Vec3(GoalRootScale));
    queue.Add({parts.Posts, Materials::Lit(), place});
    queue.Add({parts.RoofAndSides, parts.Net, place});
    queue.Add({parts.Back, parts.Net, place});
}

} // namespace Game::GoalLooks
