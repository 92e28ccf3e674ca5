/*
 * Builds a goal out of looks, solid colliders and a trigger. AddGoal places and turns a root
 * object so that its local z points out of the pitch, which lets both goals share the same
 * coordinates. It adds the frame and nets first, then sets the layer, then adds the bars, net
 * walls and back through AddSolids, and finally the trigger that it returns.
 */
#include "content/pitch/GoalTemplate.h"

#include "characters/PhysicsNames.h"
#include "content/characters/PhysicsTuning.h"
#include "content/pitch/PitchDimensions.h"
#include "content/stadiums/GoalLooks.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/TriggerBehaviour.h"
#include "match/GoalBackColliderBehaviour.h"
#include "match/GoalNetBehaviour.h"
#include "match/Side.h"

namespace Game {
using namespace Engine;

using namespace PitchDimensions;

namespace {

// Walls grow outwards by this much, so the room inside the goal keeps its full size.
constexpr float NetThickness = 0.5f;
constexpr float ClothGive = 0.35f;  ///< How far a ball may push a cloth net out before the back stops it.
constexpr float BelowGround = 0.2f; ///< A rolling ball dips into the grass a little.

void AddBox(SceneObject& object, Vec3 min, Vec3 max) {
    object.Add<BoxCollider>((min + max) / 2.0f, max - min).SetMaterial(PhysicsTuning::Material("Net"));
}

void AddBar(SceneObject& goal, Vec3 from, Vec3 to) {
    SceneObject& bar = goal.AddChild("Bar", (from + to) / 2.0f);
    // The capsule is taken to lie along the object's up axis, so this turns it to run from one end
    // to the other.
    bar.SetLocalRotation(Math::FromToRotation(Math::Up, to - from));
    bar.SetTag(std::string(Tags::Crossbar));
    // The extra two radii put the centres of the round caps on the bar's ends, so posts and
    // crossbar join at the corners without a notch.
    bar.Add<CapsuleCollider>(Vec3(), PostRadius, glm::distance(from, to) + 2 * PostRadius)
        .SetMaterial(PhysicsTuning::Material("Post"));
}

void AddSolids(SceneObject& goal, float depth) {
    AddBar(goal, {-GoalHalfWidth, 0, 0}, {-GoalHalfWidth, GoalHeight, 0});
    AddBar(goal, {GoalHalfWidth, 0, 0}, {GoalHalfWidth, GoalHeight, 0});
    AddBar(goal, {-GoalHalfWidth, GoalHeight, 0}, {GoalHalfWidth, GoalHeight, 0});

    constexpr float Outside = GoalHalfWidth + NetThickness;
    constexpr float Top = GoalHeight + NetThickness;
    SceneObject& net = goal.AddChild("Net");
    // The side walls and the roof start behind the posts, at PostRadius, and end where the back
    // begins.
    AddBox(net, {-Outside, 0, PostRadius}, {-GoalHalfWidth, Top, depth});
    AddBox(net, {GoalHalfWidth, 0, PostRadius}, {Outside, Top, depth});
    AddBox(net, {-Outside, GoalHeight, PostRadius}, {Outside, Top, depth});

    SceneObject& back = goal.AddChild("Back");
    AddBox(back, {-Outside, 0, depth}, {Outside, Top, depth + NetThickness});
    back.Add<GoalBackColliderBehaviour>();
}

} // namespace

Collider& AddGoal(SceneObject& pitch, Side side, NetKind net) {
    const bool home = side == Side::Home;
    const Vec3 outward = home ? -Math::Forward : Math::Forward;
    SceneObject& goal = pitch.AddChild(net == NetKind::Cloth ? "ClothGoal" : "Goal", outward * HalfLength);
    goal.SetLocalRotation(Math::LookRotation(outward));
    goal.SetLocalScale(Vec3(GoalRootScale));

    GoalLooks::AddFrame(goal);
    SceneObject& stillNet = GoalLooks::AddStillNet(goal);
    if (net == NetKind::Cloth) {
        auto& behaviour = goal.Add<GoalNetBehaviour>();
        behaviour.GoalNetCloth = &GoalLooks::AddClothNet(goal);
        behaviour.DummyNet = &stillNet;
        // The still net is built in either case, but is switched off here so that it doesn't show
        // along with the cloth.
        stillNet.SetActive(false);
    }

    // What is added from here on takes the goal's layer.
    goal.SetLayer(Layers::Named(home ? LayerNames::Home : LayerNames::Away));
    // A cloth net moves the solid back further out, which leaves the cloth room to bulge before
    // the ball is stopped.
    const float depth = net == NetKind::Cloth ? GoalDepth + ClothGive : GoalDepth;
    AddSolids(goal, depth);

    // It reaches into the back, so that a ball pressed against that still lies within it.
    const Bounds inside{{-GoalHalfWidth, -BelowGround, 0}, {GoalHalfWidth, GoalHeight, depth + NetThickness}};
    SceneObject& trigger = goal.AddChild("Trigger");
    trigger.SetTag(std::string(home ? Tags::HomeGoal : Tags::AwayGoal));
    trigger.Add<TriggerBehaviour>();
    return trigger.Add<BoxCollider>(inside.Center(), inside.Size()).SetTrigger(true);
}

} // namespace Game
