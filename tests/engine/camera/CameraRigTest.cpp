#include "engine/camera/CameraRig.h"

#include "engine/camera/TargetGroup.h"
#include "engine/core/Rect.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class CameraRigTest : public EngineTest {
protected:
    static SceneObject& At(Vec3 position) {
        SceneObject& object = Scene::Create("Object");
        object.SetPosition(position);
        return object;
    }

    /// A camera on a phone's screen that follows `runner` from high behind, as the match's does.
    VirtualCamera& HighBehind(SceneObject& runner) {
        Eye.NarrowestAspect = 9.0f / 16;
        Screen::SetSize({540, 960});
        auto& follower = At({}).Add<VirtualCamera>();
        follower.FieldOfView = 60;
        follower.Follow = follower.LookAt = &runner;
        follower.Body = {.Offset = {0, 15, -15}};
        follower.Aim = CameraAim();
        return follower;
    }

    Camera& Eye = At({}).Add<Camera>();
    CameraRig& Rig = Eye.Owner().Add<CameraRig>();
};

} // namespace

TEST_F(CameraRigTest, TheLatestEnabledCameraIsLiveAndChangesBlend) {
    auto& first = At({10, 0, 0}).Add<VirtualCamera>();
    RunFrames();
    EXPECT_EQ(Eye.Owner().Position().x, 10) << "the very first view is a cut";

    auto& second = At({20, 0, 0}).Add<VirtualCamera>();
    second.BlendSeconds = 1;
    first.SetEnabled(true);
    RunSeconds(0.5);
    EXPECT_EQ(CameraRig::Live(), &second);
    EXPECT_NEAR(Eye.Owner().Position().x, 15, 0.1f);

    second.SetEnabled(false);
    RunFrames();
    EXPECT_NEAR(Eye.Owner().Position().x, 15, 0.1f) << "a blend that is cut short does not jump";
    RunSeconds(1);
    EXPECT_EQ(Eye.Owner().Position().x, 10);
}

TEST_F(CameraRigTest, AFollowerLagsWithoutTurningAndStaysPutWhenItsTargetIsGone) {
    SceneObject& runner = At({5, 0, 0});
    auto& follower = At({}).Add<VirtualCamera>();
    follower.Follow = follower.LookAt = &runner;
    follower.Body = {.Offset = {0, 10, -10}, .Damping = 0.2f};
    follower.Aim = {.Damping = 0.2f};
    RunFrames();
    EXPECT_EQ(Eye.Owner().Position(), Vec3(5, 10, -10));

    runner.SetPosition({15, 0, 0});
    RunSeconds(0.1);
    const Vec3 underway = Eye.Owner().Position();
    EXPECT_THAT(underway.x, testing::AllOf(testing::Gt(6), testing::Lt(12)));
    EXPECT_NEAR(Eye.Owner().Forward().x, 0, 1e-4f);

    runner.Destroy();
    RunSeconds(1);
    EXPECT_LT(glm::distance(Eye.Owner().Position(), underway), 1);
}

TEST_F(CameraRigTest, FramingKeepsTheGroupOnEveryShapeOfScreenWithinItsDistances) {
    Eye.NarrowestAspect = 9.0f / 16;
    auto& group = At({}).Add<TargetGroup>();
    group.Members = {{&At({-15, 0, -5}), 0.6f, 1}, {&At({15, 0, 30}), 0.4f, 1}};
    auto& framing = At({}).Add<VirtualCamera>();
    framing.Owner().SetRotation(Math::Euler(50, 0, 0));
    framing.Framing = {.Group = &group, .MinDistance = 40};

    for (const IVec2& size : {IVec2(720, 960), IVec2(411, 960)}) {
        Screen::SetSize(size);
        RunFrames();
        for (const TargetGroup::Member& member : group.Members)
            EXPECT_TRUE(Rect::At({}, size).Contains(Eye.WorldToScreenPoint(member.Target->Position())));
    }

    group.Members[1].Target->Destroy();
    RunFrames(2);
    EXPECT_NEAR(glm::distance(Eye.Owner().Position(), Vec3(-15, 0, -5)), 40, 0.01f);
}

TEST_F(CameraRigTest, AConfinerSlidesWithoutTurningToKeepItsSubjectsInViewOverTheArea) {
    SceneObject& runner = At({0, 0, 0});
    SceneObject& ball = At({0, 0, 0});
    VirtualCamera& follower = HighBehind(runner);
    follower.Confiner = {.Also = &ball, .Margin = 0.2f, .Area = [] { return Rect{{-20, -40}, {20, 40}}; }};
    const auto place = [&](Vec3 runnerAt, Vec3 ballAt) {
        runner.SetPosition(runnerAt);
        ball.SetPosition(ballAt);
        RunFrames();
        return Eye.Owner().Position() - runnerAt - follower.Body->Offset;
    };

    EXPECT_EQ(place({0, 0, 0}, {2, 0, 5}), Vec3()) << "in the middle the body alone places it";
    const Vec3 upThePitch = Eye.Owner().Forward();

    // By a touchline the picture keeps to the pitch, though the runner is no longer in its middle.
    const Vec3 byTheLine = place({19, 0, 0}, {18, 0, 2});
    EXPECT_LT(byTheLine.x, -5);
    EXPECT_TRUE(Eye.Shows(runner.Position()));

    // The ball far across the pitch pulls the picture after it, up to the margin.
    place({-10, 0, -30}, {2, 0, -20});
    EXPECT_TRUE(Eye.Shows(runner.Position()));
    EXPECT_TRUE(Eye.Shows(ball.Position()));
    const Vec3 ballSeen = Eye.WorldToScreenPoint(ball.Position());
    EXPECT_LT(ballSeen.x, 540 * 0.9f + 1);

    // One that cannot share the picture with the runner is let go.
    place({-19, 0, -39}, {19, 0, 39});
    EXPECT_TRUE(Eye.Shows(runner.Position()));
    EXPECT_FALSE(Eye.Shows(ball.Position()));
    EXPECT_LT(Math::Angle(Eye.Owner().Forward(), upThePitch), 0.01f) << "it never turns";
    EXPECT_EQ(Eye.Owner().Position().y, 15);
}

TEST_F(CameraRigTest, AConfinerKeepsTheCameraOverItsRoomAsFarAsTheRunnerLetsIt) {
    SceneObject& runner = At({0, 0, 0});
    SceneObject& ball = At({0, 0, 0});
    VirtualCamera& follower = HighBehind(runner);
    const Rect room{{-24, -50}, {24, 50}};
    follower.Confiner = {.Also = &ball,
                         .Margin = 0.2f,
                         .Area =
                             [] {
                                 return Rect{{-20, -40}, {20, 40}};
                             },
                         .Room = [room] { return CameraRoom{room}; }};
    const auto place = [&](Vec3 runnerAt, Vec3 ballAt) {
        runner.SetPosition(runnerAt);
        ball.SetPosition(ballAt);
        RunFrames();
        return Vec2(Eye.Owner().Position().x, Eye.Owner().Position().z);
    };

    // Without a room, the ball up the pitch would draw the camera far back over the stands behind the runner.
    const Vec2 atTheFlag = place({-19, 0, -39}, {0, 0, -20});
    EXPECT_TRUE(room.Contains(atTheFlag));
    EXPECT_TRUE(Eye.Shows(runner.Position()));
    EXPECT_FALSE(Eye.Shows(ball.Position())) << "the ball gives way to the room";

    // A runner at the room's edge takes the camera out of it, but no further than to keep him clear of the picture's
    // lower edge. Without an area to draw it on, the camera would stay where its body puts it, far behind the room.
    const auto heightInPicture = [&] {
        const Vec4 clip = Eye.CurrentViewpoint().WorldToClip(Eye.Aspect()) * Vec4(runner.Position(), 1);
        return clip.y / clip.w;
    };
    for (const bool withArea : {true, false}) {
        if (!withArea)
            follower.Confiner->Area = nullptr;
        SCOPED_TRACE(withArea ? "with an area" : "without an area");
        const Vec2 inTheGoal = place({0, 0, -49}, {0, 0, -45});
        EXPECT_LT(inTheGoal.y, room.Min.y);
        EXPECT_NEAR(heightInPicture(), -(1 - 0.2f), 1e-3f) << "it keeps as near to the room as that allows";
        EXPECT_EQ(Eye.Owner().Position().y, 15);
    }
}
