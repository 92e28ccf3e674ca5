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
