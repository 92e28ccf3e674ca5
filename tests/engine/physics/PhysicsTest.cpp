/*
 * Builds small scenes, runs them for a number of physics steps and checks motion, messages and
 * queries against worked-out numbers. Colliders without a body serve as fixed scenery, balls are
 * the moving parts, and a Listener notes down the messages that reach its object. RunSteps
 * advances by whole physics steps, while RunFrames runs frames that do not coincide with them,
 * which matters where the position shown is tested.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"
#include "support/Held.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Component {
public:
    std::vector<std::string> Heard;
    // Counted apart from Heard, as this message comes in each step and would drown the others.
    int Stays = 0;

    // Empties the list as it is read, so that each check sees just what came since the last one.
    std::vector<std::string> Take() { return std::exchange(Heard, {}); }

    void OnTriggerEnter(Collider& other) override { Heard.push_back("enter " + other.Owner().Name()); }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { Heard.push_back("exit " + other.Owner().Name()); }
    void OnCollisionEnter(const Collision& hit) override { Heard.push_back("hit " + hit.Other.Owner().Name()); }
    void OnCollisionExit(const Collision& hit) override { Heard.push_back("left " + hit.Other.Owner().Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    static Collider& Box(std::string name, Vec3 center, Vec3 size) {
        // The object stays at the origin and the centre is the collider's offset from it. Moving
        // the object later shifts the box by that much, and scaling it draws the box towards the
        // origin.
        return Scene::Create(std::move(name)).Add<BoxCollider>(center, size);
    }

    // The box is 2 high around y = -1, so its top is at y = 0 and a ball of radius 0.5 rests on it
    // at y = 0.5.
    static Collider& Ground() { return Box("ground", {0, -1, 0}, {100, 2, 100}); }

    static Rigidbody& Ball(Vec3 position, bool falls = false) {
        SceneObject& ball = Scene::Create("ball");
        ball.SetPosition(position);
        ball.Add<SphereCollider>(Vec3(), 0.5f);
        Rigidbody& body = ball.Add<Rigidbody>();
        body.UseGravity = falls;
        return body;
    }

    void RunSteps(int count) {
        for (int i = 0; i < count; ++i)
            Runtime().RunFrame(0.0200001);
    }
};

TEST_F(PhysicsTest, ForcesActInTheNextStepOnTopOfTheVelocitySetMeanwhile) {
    // For a push of 10 on a mass of 4 in a step of 0.02 s: a force gives 10 / 4 * 0.02 = 0.05, an
    // acceleration 10 * 0.02 = 0.2, an impulse 10 / 4 = 2.5 and a velocity change the full 10.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 10.0f}};
    Rigidbody& ball = Ball({});
    ball.Mass = 4;
    for (const auto& [mode, gain] : cases) {
        ball.AddForce({10, 0, 0}, mode);
        ball.SetVelocity({1, 0, 0});
        // The second step would show a push that was applied twice.
        RunSteps(2);
        EXPECT_NEAR(ball.Velocity().x, 1 + gain, 1e-4f);
    }

    ball.Drag = 5;
    ball.SetVelocity({10, 0, 0});
    RunSteps(1);
    // Drag takes 5 * 0.02 = a tenth of the speed in one step.
    EXPECT_NEAR(ball.Velocity().x, 9, 1e-4f);

    ball.AddForce({10, 0, 0}, ForceMode::Impulse);
    // Turning kinematic drops both the speed and the impulse still waiting, and turning back does
    // not revive them.
    ball.SetKinematic(true);
    ball.SetKinematic(false);
    RunSteps(1);
    EXPECT_EQ(ball.Velocity(), Vec3());
}

TEST_F(PhysicsTest, ABodyIsShownInterpolatedAndTeleportsWhenPlaced) {
    Rigidbody& ball = Ball({});
    ball.SetVelocity({6, 0, 0});
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = ball.Owner().Position().x;
        RunFrames();
        // At 6 per second a frame of 1/60 s covers 0.1. A step covers 0.12, so a position taken
        // straight from the steps would advance by 0.12 in some frames and not at all in others.
        EXPECT_NEAR(ball.Owner().Position().x - before, 0.1f, 1e-3f);
    }
    ball.Owner().SetPosition({-20, 0, 0});
    RunFrames();
    // The ball appears at its new place without gliding there from the old one; the tolerance
    // leaves room for the speed it keeps.
    EXPECT_NEAR(ball.Owner().Position().x, -20, 0.15f);
}

TEST_F(PhysicsTest, AFastBallBouncesOffAThinWallWhileRolling) {
    Ground();
    Listener& wall = Box("wall", {0, 5, 20}, {60, 10, 0.1f}).Owner().Add<Listener>();
    Rigidbody& ball = Ball({}, true);
    // Maximum makes the ball's bounciness count whatever the wall's material says.
    ball.Owner().Require<Collider>().SetMaterial({.Bounciness = 0.5f, .BounceCombine = Combine::Maximum});
    // At 100 per second the ball covers 2 in a step, twenty times the wall's thickness. Eight
    // starts 0.25 apart try the places within a step at which it can meet the wall.
    for (int start = 0; start < 8; ++start) {
        ball.Owner().SetPosition({0, 0.5f, start * 0.25f});
        ball.SetVelocity({0, 0, 100});
        RunSteps(14);
        EXPECT_LT(ball.Owner().Position().z, 20) << start;
        EXPECT_NEAR(ball.Velocity().z, -49, 4) << start;
        EXPECT_THAT(wall.Take(), ElementsAre("hit ball", "left ball"));
    }
}

TEST_F(PhysicsTest, TriggerMessagesReachBothSidesAndComeAgainAfterEverySwitch) {
    Listener& zone = Box("zone", {}, {4, 4, 4}).SetTrigger(true).Owner().Add<Listener>();
    SceneObject& carrier = Scene::Create("carrier");
    Rigidbody& body = carrier.Add<Rigidbody>();
    body.UseGravity = false;
    Listener& carriers = carrier.Add<Listener>();
    SceneObject& feeler = carrier.AddChild("feeler");
    // The collider sits on the child but belongs to the body above it, so the carrier's listener
    // hears of it too.
    feeler.Add<SphereCollider>(Vec3(), 1.0f).SetTrigger(true);
    // Overlaps the zone, but neither of the two has a body, so no message comes of it.
    Box("scenery", {0, 2, 0}, {0.5f, 0.5f, 0.5f});

    RunSteps(3);
    EXPECT_THAT(zone.Take(), ElementsAre("enter feeler"));
    EXPECT_THAT(carriers.Take(), ElementsAre("enter zone"));
    // The step that brings the enter message brings a stay as well.
    EXPECT_EQ(zone.Stays, 3);

    const std::function<void()> switches[] = {[&] { body.SetKinematic(true); },
                                              [&] { feeler.SetLayer(Layers::Named("Other")); },
                                              [&] {
                                                  feeler.SetActive(false);
                                                  feeler.SetActive(true);
                                              }};
    for (const auto& flip : switches) {
        flip();
        RunSteps(2);
        // Each switch starts the contact afresh: a new enter without an exit before it.
        EXPECT_THAT(zone.Take(), ElementsAre("enter feeler"));
    }

    // The boxes around the two still overlap there.
    carrier.SetPosition({2.8f, 0, 2.8f});
    // The zone ends at 2, so the centre is 0.8 beyond it along both x and z. That is 1.13 from the
    // zone's edge, more than the radius of 1.
    RunSteps(2);
    EXPECT_THAT(zone.Take(), ElementsAre("exit feeler"));

    carrier.SetPosition({});
    RunSteps(1);
    carrier.Destroy();
    RunSteps(2);
    // Destroying the carrier sends no exit, so the list holds just the enter from before.
    EXPECT_THAT(zone.Take(), ElementsAre("enter feeler"));
}

TEST_F(PhysicsTest, TheMatrixAndIgnoredPairsHoldAtOnceForBodiesInContact) {
    Collider& ground = Ground();
    ground.Owner().SetLayer(Layers::Named("Floor"));
    Rigidbody& ball = Ball({}, true);
    Listener& listener = ball.Owner().Add<Listener>();
    const std::function<void(bool)> ways[] = {
        [&](bool ignore) { Physics::IgnoreLayerCollision(Layers::Default, Layers::Named("Floor"), ignore); },
        [&](bool ignore) { Physics::IgnoreCollision(ground, ball.Owner().Require<Collider>(), ignore); }};
    for (const auto& ignore : ways) {
        ball.Owner().SetPosition({0, 0.5f, 0});
        ball.SetVelocity({});
        RunSteps(20);
        EXPECT_NEAR(ball.Owner().Position().y, 0.5f, 0.02f);
        // The ball is resting on the ground by now, so the change has to undo a contact that
        // exists, not merely prevent new ones.
        ignore(true);
        RunSteps(30);
        EXPECT_LT(ball.Owner().Position().y, -0.5f);
        EXPECT_THAT(listener.Take(), ElementsAre("hit ground", "left ground"));
        // Undone for the next way, which would otherwise start with the ball falling through.
        ignore(false);
    }
}

TEST_F(PhysicsTest, AShrinkingWallPushesASleepingBallAlong) {
    Ground();
    Collider& wall = Box("wall", {22, 5, 0}, {4, 10, 40});
    Rigidbody& ball = Ball({18, 0.5f, 0}, true);
    // The ball must be asleep first, since a sleeping body is not moved until something wakes it,
    // and here a mere change of scale has to.
    ASSERT_TRUE(RunUntil([&] { return ball.IsSleeping(); }, 5));
    for (int frame = 1; frame <= 200; ++frame) {
        const float scale = 1.0f - frame / 400.0f;
        wall.Owner().SetLocalScale(Vec3(scale));
        // The near face starts at 22 - 2 = 20 and moves to 10 at half scale. It meets the ball,
        // whose far side is at 18.5, on the way, and leaves its centre at about 9.5.
        ASSERT_NEAR(wall.WorldBounds().Min.x, 20 * scale, 1e-3f);
        RunFrames();
    }
    EXPECT_LT(ball.Owner().Position().x, 9.8f);
}

TEST_F(PhysicsTest, CastsObeyTheMaskHitTriggersAndSkipWhatTheyStartIn) {
    Box("around", {}, {2, 2, 2});
    Collider& far = Box("far", {0, 0, 20}, {10, 10, 2});
    far.Owner().SetLayer(Layers::Named("Far"));
    Collider& near = Box("near", {0, 0, 10}, {2, 2, 2}).SetTrigger(true);

    // The direction is not of unit length, yet the distance below is 9 and not 3: it is measured
    // in the world. The box around the origin is not among the hits, as the ray starts inside it.
    const auto hits = Physics::RaycastAll({}, {0, 0, 3}, 50);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Target, &near);
    EXPECT_NEAR(hits[0].Distance, 9, 0.02f);
    EXPECT_NEAR(hits[0].Normal.z, -1, 0.02f);
    EXPECT_EQ(Held(Physics::Raycast({}, Math::Forward, 50, Layers::Mask({"Far"}))).Target, &far);
    // The nearest face is 9 away, so a reach of 8 falls short.
    EXPECT_FALSE(Physics::Raycast({}, Math::Forward, 8));
    EXPECT_FALSE(Physics::Raycast({}, {}, 50));

    // The box now spans x from 1.5 to 3.5. The ray along x = 0 misses it, while a sphere of radius
    // 2 does not.
    near.Owner().SetPosition({2.5f, 0, 0});
    EXPECT_EQ(Held(Physics::Raycast({}, Math::Forward, 50)).Target, &far);
    EXPECT_EQ(Held(Physics::SphereCast({0, 0, 2}, 2, Math::Forward, 50)).Target, &near);
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 10}, 1.6f), ElementsAre(&near));
    // The box's nearest edge is 1 away in both x and z, so 1.41 from the centre and out of reach
    // of 1.2, though the bounding boxes overlap.
    EXPECT_THAT(Physics::OverlapSphere({0.5f, 0, 12}, 1.2f), IsEmpty());
}

TEST_F(PhysicsTest, NestedJointedBodiesStayTogetherAndRepeatExactly) {
    const auto run = [this] {
        // Both runs must begin from the same fresh state, or the exact comparison at the end would
        // mean nothing.
        RestartEngine();
        Ground();
        Rigidbody& trunk = Ball({0, 3, 0}, true);
        SceneObject& limb = trunk.Owner().AddChild("limb", {0, -0.6f, 0});
        limb.Add<CapsuleCollider>(Vec3(0, -0.5f, 0), 0.2f, 1.0f);
        limb.Add<Rigidbody>();
        limb.Add<CharacterJoint>().SetConnectedBody(&trunk);
        trunk.AddForce({6, 8, 1}, ForceMode::Impulse);
        for (int frame = 0; frame < 150; ++frame) {
            RunFrames();
            // The limb is a child with a body of its own, so its place below the trunk is kept by
            // the joint as the two tumble, within a small stretch.
            EXPECT_LT(glm::distance(limb.LocalPosition(), Vec3(0, -0.6f, 0)), 0.15f) << frame;
        }
        return limb.Position();
    };
    const Vec3 first = run();
    EXPECT_GT(first.x, 3);
    // Compared without tolerance: the same scene must give the same bits.
    EXPECT_EQ(run(), first);
}

TEST_F(PhysicsTest, ClothGivesWayToItsCollidersOnlyAndReturnsToRest) {
    std::vector<Vec3> rest;
    for (int row = -4; row <= 4; ++row) {
        for (int column = -4; column <= 4; ++column)
            rest.emplace_back(static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f, 0);
    }
    // The rest shape is 9 by 9 points, 0.5 apart, row after row. Point 40 = 4 * 9 + 4 is the
    // middle one, and point 4 is the middle of the first row, which does not give way.
    Cloth& net = Scene::Create("net").Add<Cloth>(9, rest);
    Rigidbody& ball = Ball({0.1f, 0, -0.3f});
    RunSteps(5);
    // The ball already reaches through the net's plane, from z = -0.8 to 0.2, but has no effect
    // until it is named as a collider.
    EXPECT_EQ(net.Points(), rest);

    net.SetSphereColliders({ball.Owner().Get<Collider>()});
    ball.SetVelocity({0, 0, 3});
    RunSteps(8);
    EXPECT_GT(net.Points()[40].z, 0.7f);
    EXPECT_NEAR(glm::distance(net.Points()[4], rest[4]), 0, 1e-5f);

    // The ball goes while the net still has its collider listed, so the net must cope with one
    // that has vanished.
    ball.Owner().Destroy();
    RunSeconds(2.5);
    EXPECT_NEAR(net.Points()[40].z, 0, 0.03f);
    RunSeconds(1);
    // The net settles exactly on its rest shape and does not creep towards it for ever.
    EXPECT_EQ(net.Points(), rest);
}

} // namespace
