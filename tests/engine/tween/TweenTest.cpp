/*
 * Steps the engine's clock by hand and checks where tweens stand, which callbacks they make and in
 * what order. Tweens are started through static calls, and the handle that comes back is needed
 * just to adjust, kill or query one.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, RunsOnAnInactiveObjectEasesOutAndLandsExactly) {
    SceneObject& object = Scene::Create("Object");
    object.SetActive(false);
    int completed = 0;
    Tween::LocalMove(object, {0.7f, 0, 0}, 1).WithDelay(0.5f).OnComplete([&] { ++completed; });
    // Moved during the delay, so the tween has to take its start when the delay ends. Half a
    // second into the move, easing out has covered 0.75 of the distance: -0.3 + 0.75 * 1 = 0.45,
    // where a steady pace would give 0.2.
    object.SetLocalPosition({-0.3f, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(object.LocalPosition().x, 0.45f, 1e-4f);
    RunSeconds(0.5);
    EXPECT_EQ(object.LocalPosition().x, 0.7f);
    RunSeconds(1);
    EXPECT_EQ(completed, 1);

    std::string calls;
    // A tween of no length still makes its three callbacks, in order, and sets its end value.
    Tween::LocalMove(object, {2, 0, 0}, 0)
        .OnStart([&] { calls += "start "; })
        .OnLoop([&] { calls += "loop "; })
        .OnComplete([&] { calls += "end"; });
    RunFrames();
    EXPECT_EQ(calls, "start loop end");
    EXPECT_EQ(object.LocalPosition().x, 2);
}

TEST_F(TweenTest, KillingOrDestroyingEndsItWithoutCompleting) {
    SceneObject& object = Scene::Create("Object");
    SceneObject& doomed = Scene::Create("Doomed");
    const auto fail = [] { ADD_FAILURE(); };
    const Tween byHandle = Tween::Delay(nullptr, 0.1f, fail);
    Tween::Scale(object, Vec3(2), 0.1f).OnComplete(fail);
    Tween::Scale(doomed, Vec3(2), 0.1f).OnComplete(fail);
    doomed.Destroy();
    // One frame lets the tweens get under way, so the kills below end running ones.
    RunFrames();
    byHandle.Kill();
    Tween::KillAll(object);
    RunSeconds(1);
    EXPECT_LT(object.LocalScale().x, 2);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, AYoyoComesBackAndReportsEveryLoopEvenInOneLongFrame) {
    SceneObject& object = Scene::Create("Object");
    std::string trace;
    Tween::Scale(object, Vec3(2), 0.1f)
        .WithLoops(2, LoopMode::Yoyo)
        .OnStart([&] { trace += "start "; })
        .OnLoop([&] { trace += std::to_string(static_cast<int>(object.LocalScale().x)) + " "; })
        .OnComplete([&] { trace += "end"; });
    // The frame outlasts both loops of 0.1 seconds. The value has to be set at the end of each
    // loop before its callback, or the trace would not show 2 and then 1.
    Runtime().RunFrame(0.3);
    EXPECT_EQ(trace, "start 2 1 end");
}

TEST_F(TweenTest, TimeScaleZeroHoldsOnlyScaledTweens) {
    Time::SetScale(0);
    const Tween scaled = Tween::Delay(nullptr, 0.1f, {});
    const Tween real = Tween::Delay(nullptr, 0.1f, {}).InRealTime();
    RunSeconds(1);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_FALSE(real.IsActive());
}

} // namespace
