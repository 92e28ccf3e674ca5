/*
 * Runs particle systems, a trail and a sprite without drawing a picture, and checks the state they
 * keep. Each test adds a component to a new object, moves the clock with RunFrames or RunSeconds,
 * then reads the live particles, the point count or the vertices handed to a RenderQueue.
 */
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Viewpoint.h"
#include "support/EngineTest.h"

using namespace Engine;

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ABurstLivesUntilTheLastParticleOfItsChildrenEnds) {
    SceneObject& object = Scene::Create("Burst");
    auto& parent = object.Add<ParticleSystem>(ParticleSettings{.Burst = 3, .Lifetime = {0.2f, 0.2f}}, nullptr);
    auto& child = object.AddChild("Child").Add<ParticleSystem>(
        ParticleSettings{.Burst = 1, .Speed = {2, 2}, .Gravity = 4}, nullptr);
    EXPECT_FALSE(parent.IsAlive());

    parent.Play();
    // The object moves after Play, yet the child's particle is expected at x = 0. After 0.5 s it
    // has risen 2 * 0.5 - 4 * 0.5² / 2 = 0.5.
    object.SetPosition({50, 0, 0});
    RunSeconds(0.5);
    EXPECT_TRUE(parent.Particles().empty());
    ASSERT_EQ(child.Particles().size(), 1U);
    EXPECT_LT(glm::distance(child.Particles()[0].Position, Vec3(0, 0.5f, 0)), 0.01f);

    // At scale 0 this second ages nothing, so the burst still lives.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_TRUE(parent.IsAlive());
    Time::SetScale(1);
    RunSeconds(0.6);
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(EffectsTest, ALoopKeepsItsRateThroughRepeatedPlaysAndLeavesItsParticlesWhenStopped) {
    auto& dust = Scene::Create("Dust").Add<ParticleSystem>(ParticleSettings{.Looping = true, .Rate = 10}, nullptr);
    for (int frame = 0; frame < 153; ++frame) {
        // Playing again in each frame must neither restart the emission nor add to its rate.
        dust.Play();
        RunFrames();
    }
    dust.Stop();
    EXPECT_EQ(dust.Particles().size(), 10U);
    RunSeconds(0.5);
    EXPECT_EQ(dust.Particles().size(), 5U);
    dust.Clear();
    EXPECT_FALSE(dust.IsAlive());
}

TEST_F(EffectsTest, ATrailForgetsOldPointsAndAllOfThemWhenSwitchedOff) {
    auto& trail = Scene::Create("Trail").Add<TrailRenderer>();
    trail.Lifetime = 0.11f;
    for (int frame = 0; frame < 30; ++frame) {
        trail.Owner().SetPosition(Vec3(frame, 0, 0));
        RunFrames();
    }
    // With one point a frame, 0.11 s holds the newest and the six before it.
    EXPECT_EQ(trail.PointCount(), 7);
    trail.SetEnabled(false);
    EXPECT_EQ(trail.PointCount(), 0);
}

TEST_F(EffectsTest, ASpriteFillsClockwiseFromTheTop) {
    auto& bar = Scene::Create("Bar").Add<SpriteRenderer>(Sprite::Of(std::make_shared<Texture>(1, 1)));
    bar.FillAmount = 0.25f;
    RenderQueue queue;
    bar.Submit(queue, {});
    // Without this check, an empty queue would pass the loop below.
    ASSERT_FALSE(queue.LooseVertices().empty());
    for (const Vertex& vertex : queue.LooseVertices())
        EXPECT_GT(std::min(vertex.Position.x, vertex.Position.y), -1e-5f);
}
