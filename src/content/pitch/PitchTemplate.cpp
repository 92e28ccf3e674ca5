/*
 * Assembles a stadium's pitch as a template: looks first, then box colliders for the ground, walls
 * and lid, both kinds of goal at either end, trigger zones, the flocking brains and the
 * formations. BuildPitch adds the GameFieldBehaviour up front, because the later steps fill in its
 * fields with what the helpers return. The sizes come from PitchDimensions, which the looks share,
 * so a change there moves colliders and visible parts together.
 */
#include "content/pitch/PitchTemplate.h"

#include "characters/PhysicsNames.h"
#include "characters/boids/AIBrain.h"
#include "content/characters/PhysicsTuning.h"
#include "content/pitch/GoalTemplate.h"
#include "content/pitch/PitchDimensions.h"
#include "content/stadiums/StadiumLooks.h"
#include "content/stadiums/StadiumStyle.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "match/GameFieldBehaviour.h"

namespace Game {
using namespace Engine;

using namespace PitchDimensions;

namespace {

/// Of the ground, the walls and the lid: enough that no flung limb gets through.
constexpr float Thickness = 8.0f;

SceneObject& AddLayerChild(SceneObject& pitch, const std::string& name, std::string_view layer) {
    SceneObject& child = pitch.AddChild(name);
    child.SetLayer(Layers::Named(layer));
    return child;
}

/// Between two opposite corners.
Collider& AddBox(SceneObject& object, Vec3 from, Vec3 to) {
    // Taking the absolute difference lets the corners come in any order. AddWalls relies on this:
    // with sign -1 a side wall runs from x = -19 to -27, which still gives a width of 8.
    return object.Add<BoxCollider>((from + to) / 2.0f, glm::abs(to - from));
}

Collider& AddGround(SceneObject& pitch) {
    SceneObject& ground = AddLayerChild(pitch, "Ground", LayerNames::Field);
    ground.SetTag(std::string(Tags::Ground));
    // The top face lies at height 0 and all the thickness goes downwards, so a thicker ground
    // leaves the grass where it is.
    return AddBox(ground, {-GroundHalfWidth, -Thickness, -GroundHalfLength}, {GroundHalfWidth, 0, GroundHalfLength})
        .SetMaterial(PhysicsTuning::Material("Ground"));
}

/// Returns one of the side walls.
Collider& AddWalls(SceneObject& pitch) {
    constexpr float OuterX = HalfWidth + Thickness;
    constexpr float OuterZ = GroundHalfLength + Thickness;
    // The match's own back walls are thin; these fill the room behind them, and leave the goal its frame.
    constexpr float EndZ = HalfLength + 0.2f;
    // Goal sizes are in the goal root's units, hence the scale. They run to the middle of a post,
    // so two radii clear its outer edge with one to spare: (3.5 + 0.26) * 1.5 = 5.64 to each side,
    // and (2.7 + 0.26) * 1.5 = 4.44 up.
    constexpr float GoalX = (GoalHalfWidth + 2 * PostRadius) * GoalRootScale;
    constexpr float GoalY = (GoalHeight + 2 * PostRadius) * GoalRootScale;

    SceneObject& walls = AddLayerChild(pitch, "BallBoundaries", LayerNames::BallBoundaries);
    for (const float sign : {-1.0f, 1.0f}) {
        AddBox(walls, {sign * HalfWidth, 0, -OuterZ}, {sign * OuterX, WallHeight, OuterZ});
        // The end is filled around the goal: a block on either side of it, one above it, and one
        // behind it. What stays open is a pocket from z = 40.2 to 44, where the ground ends too.
        AddBox(walls, {-OuterX, 0, sign * EndZ}, {-GoalX, WallHeight, sign * OuterZ});
        AddBox(walls, {GoalX, 0, sign * EndZ}, {OuterX, WallHeight, sign * OuterZ});
        AddBox(walls, {-GoalX, GoalY, sign * EndZ}, {GoalX, WallHeight, sign * OuterZ});
        AddBox(walls, {-GoalX, 0, sign * GroundHalfLength}, {GoalX, GoalY, sign * OuterZ});
    }
    // The lid reaches over the outer edges of the walls, so no gap is left along the top.
    AddBox(walls, {-OuterX, WallHeight, -OuterZ}, {OuterX, WallHeight + Thickness, OuterZ});
    for (Collider* wall : walls.GetAllInChildren<Collider>())
        wall->SetMaterial(PhysicsTuning::Material("Wall"));
    return walls.Require<Collider>();
}

Collider& AddZone(SceneObject& pitch, const std::string& name, float halfWidth, float fromZ, float toZ) {
    // The zone starts one unit below the grass, so that something lying at height 0 is inside it
    // and not just on its lower face.
    return AddBox(AddLayerChild(pitch, name, LayerNames::Zones), {-halfWidth, -1, fromZ}, {halfWidth, WallHeight, toZ})
        .SetTrigger(true);
}

/// The flocking bots' brains, which keep their boids inside the lines, clear of the boards.
void AddBoidsBrains(SceneObject& pitch, GameFieldBehaviour& field) {
    constexpr float Margin = 1.5f;
    // Both brains share this one box, which spans 17.5 to each side and 38.5 to each end.
    Collider& bounds = AddZone(pitch, "BoidsBounds", HalfWidth - Margin, -HalfLength + Margin, HalfLength - Margin);
    field.HomeBoidsBrain = &pitch.AddChild("HomeBoidsBrain").Add<AIBrain>();
    field.AwayBoidsBrain = &pitch.AddChild("AwayBoidsBrain").Add<AIBrain>();
    field.HomeBoidsBrain->BoundingBox = &bounds;
    field.AwayBoidsBrain->BoundingBox = &bounds;
}

/// The points are listed from left to right.
PositionSets AddFormation(SceneObject& pitch, const Json& formation) {
    // Names count from 0 within a line, as in "forward0", because the size is read before the new
    // point goes in.
    const auto addPoints = [&](const std::string& line) {
        std::vector<Ref<SceneObject>> points;
        for (const Json& position : formation[line].Items())
            points.emplace_back(&pitch.AddChild(line + std::to_string(points.size()), position.AsVec3().value()));
        return points;
    };
    const auto forward = addPoints("forward");
    const auto defense = addPoints("defense");
    // The third set joins the first two forwards and the first three defenders, in that order. A
    // formation in the file therefore needs at least two forward and three defense points, or `at`
    // throws.
    return {forward, defense, {forward.at(0), forward.at(1), defense.at(0), defense.at(1), defense.at(2)}};
}

void BuildPitch(SceneObject& pitch, int id, const StadiumStyle& style) {
    auto& field = pitch.Add<GameFieldBehaviour>();
    field.Id = id;
    field.MiddlePoinTransform = &pitch.AddChild("MiddlePoint");

    const StadiumLooks looks = StadiumLooks::AddTo(pitch, style);
    field.HomeTeamColors = {&looks.HomeColors};
    field.AwayTeamColors = {&looks.AwayColors};
    field.TeamColorMaterial = looks.TeamColorMaterial;

    field.Ground = &AddGround(pitch);
    field.BallBoundaries = &AddWalls(pitch);
    field.HomeGoal = &AddGoal(pitch, Side::Home, NetKind::Still);
    field.AwayGoal = &AddGoal(pitch, Side::Away, NetKind::Still);
    field.HomeClothGoal = &AddGoal(pitch, Side::Home, NetKind::Cloth);
    field.AwayClothGoal = &AddGoal(pitch, Side::Away, NetKind::Cloth);

    // The boxes reach from the goal line into the pitch: z = -40 to -28 for home, 28 to 40 for
    // away. The two sides meet at z = 0.
    field.HomeBox = &AddZone(pitch, "HomeBox", BoxHalfWidth, -HalfLength, BoxDepth - HalfLength);
    field.HomeSide = &AddZone(pitch, "HomeSide", HalfWidth, -HalfLength, 0);
    field.AwaySide = &AddZone(pitch, "AwaySide", HalfWidth, 0, HalfLength);
    field.AwayBox = &AddZone(pitch, "AwayBox", BoxHalfWidth, HalfLength - BoxDepth, HalfLength);

    AddBoidsBrains(pitch, field);

    for (const Json& formation : Assets::ReadJson("tuning/formations.json").Items())
        field.Formations.push_back(AddFormation(pitch.AddChild("Formation"), formation));
}

} // namespace

// The style is captured by value, so the template can still build after the caller's own style is
// gone.
Template MakePitchTemplate(int id, const StadiumStyle& style) {
    return {"Stadium" + std::to_string(id), [id, style](SceneObject& pitch) { BuildPitch(pitch, id, style); }};
}

} // namespace Game
