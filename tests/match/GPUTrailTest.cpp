#include "engine/core/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenDisplay.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "match/BallTrailBehaviour.h"
#include "match/trail/GPUTrailBase.h"
#include "match/trail/GPUTrailIndirect.h"
#include "support/MatchTest.h"

namespace {

using namespace Engine;
using namespace Game;

constexpr std::uint32_t White = 0xffffffff;

/// A white picture of 64 by 64 pixels, looking along +z from the origin, and a red trail six units ahead.
class GPUTrailTest : public EngineTest {
protected:
    GPUTrailTest() {
        Screen::SetSize({64, 64});
        Eye.Background = Colors::White;
        Trail.MaterialShared = std::make_shared<Material>(
            Material{.Light = Shading::Unlit, .Blend = Blending::Alpha, .Tint = Color::Hex(0xffff0000)});
        Trail.StartWidth = 0.6f;
        Trail.EndWidth = 0.6f;
        Holder.SetPosition({-2, 0, 6});
        Holder.SetActive(true);
        RunFrames();
    }

    /// Sweeps the trail's object along x, a frame at a time.
    void Sweep(float toX, int frames) {
        const Vec3 from = Holder.Position();
        for (int frame = 1; frame <= frames; ++frame) {
            Holder.SetPosition(glm::mix(from, Vec3(toX, from.y, from.z), static_cast<float>(frame) / frames));
            RunFrames();
        }
    }

    std::uint32_t PixelAt(const Bitmap& picture, Vec3 point) const {
        const Vec3 screen = Eye.WorldToScreenPoint(point);
        return picture.At(static_cast<int>(screen.x), picture.Height - 1 - static_cast<int>(screen.y));
    }

    static constexpr const char* NoCompute = "the graphics device runs no compute programs, so no trail shows";

    /// Draws the picture; false when the device cannot run the trail's programs.
    bool DrawOnCompute() {
        Display.Draw();
        return GpuComputeAvailable();
    }

    static bool Reddish(std::uint32_t pixel) {
        const auto red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff;
        return red > 200 && green < 150;
    }

    Camera& Eye = Scene::Create("Eye").Add<Camera>();
    SceneObject& Holder = Scene::Create("Ball");
    // Set up while inactive, as a template would, so that the creation step sees the configuration.
    GPUTrail& Trail = [this]() -> GPUTrail& {
        Holder.SetActive(false);
        return Holder.Add<GPUTrail>();
    }();
    OffscreenDisplay Display;
};

TEST_F(GPUTrailTest, TheDeviceBuildsTheRibbonAlongTheWayAndDrawsItFromItsNodes) {
    EXPECT_EQ(Trail.NodeNumPerTrail(), 600);
    EXPECT_EQ(Trail.IndexNumPerTrail(), 3594);
    Sweep(2, 30);
    EXPECT_EQ(Trail.TotalInputIdx(), 29);
    if (!DrawOnCompute())
        GTEST_SKIP() << NoCompute;
    const Bitmap picture = Display.Capture();
    for (const float x : {-1.5f, 0.0f, 1.5f})
        EXPECT_TRUE(Reddish(PixelAt(picture, {x, 0, 6}))) << x;
    EXPECT_EQ(PixelAt(picture, {0, 1.5f, 6}), White);
    EXPECT_EQ(PixelAt(picture, {-3.5f, 0, 6}), White);
    EXPECT_TRUE(Trail.PendingWork().empty());
}

TEST_F(GPUTrailTest, AStillObjectAddsNoNodesButItsTrailStillAgesAway) {
    Sweep(2, 30);
    Display.Draw();
    const int added = Trail.TotalInputIdx();
    RunFrames(30);
    EXPECT_EQ(Trail.TotalInputIdx(), added);
    EXPECT_EQ(Trail.PendingWork().size(), 30U); // the kernel runs each frame, so that the nodes age
    Trail.Life = 0.2f;                          // the next creation step takes a shorter life
    Trail.SetEnabled(false);
    Trail.SetEnabled(true);
    Trail.Owner().SetPosition({2, 0, 6});
    Sweep(-2, 30);
    RunSeconds(0.5);
    if (!DrawOnCompute())
        GTEST_SKIP() << NoCompute; // a blank picture would prove nothing
    EXPECT_EQ(PixelAt(Display.Capture(), {0, 0, 6}), White);
}

TEST_F(GPUTrailTest, FillsInBetweenLongFramesAndDrawsNothingWhenToldNot) {
    // At 40 ms a frame, two nodes a moving frame: one of them filled in.
    Runtime().RunFrame(0.04);
    const int before = Trail.TotalInputIdx();
    Holder.SetPosition({-1, 0, 6});
    Runtime().RunFrame(0.04);
    EXPECT_EQ(Trail.TotalInputIdx(), before + 2);
    EXPECT_EQ(GPUTrailSpline::CatmullRom(0, {0, 0, 0}, {1, 0, 0}, {2, 2, 0}), Vec3(1, 0, 0));
    EXPECT_EQ(GPUTrailSpline::CatmullRom(1, {0, 0, 0}, {1, 0, 0}, {2, 2, 0}), Vec3(2, 2, 0));

    Trail.Draw = false;
    Sweep(2, 20);
    if (!DrawOnCompute())
        GTEST_SKIP() << NoCompute;
    EXPECT_EQ(PixelAt(Display.Capture(), {0, 0, 6}), White);
}

} // namespace

namespace {

/// Two trails that follow two objects, the one on the left in view, the other far behind the camera.
class TwinTrails final : public GPUTrailIndirectCulling {
public:
    int TrailNumMax() const override { return 2; }
    std::array<Vec3, 2> Positions{Vec3(-1, 0, 6), Vec3(0, 0, -20)};

protected:
    bool UpdateInputBuffer() override {
        const std::array<InputData, 2> inputs{InputData{Positions[0], {}}, InputData{Positions[1], {}}};
        Upload(inputs);
        return true;
    }
};

class GPUTrailIndirectTest : public GPUTrailTest {
protected:
    GPUTrailIndirectTest() {
        Twins.MaterialShared = Trail.MaterialShared;
        Twins.StartWidth = Twins.EndWidth = 0.6f;
        Twins.Life = 2;
        Twins.Owner().SetActive(true);
    }

    TwinTrails& Twins = [this]() -> TwinTrails& {
        SceneObject& object = Scene::Create("Twins");
        object.SetActive(false);
        return object.Add<TwinTrails>();
    }();
};

TEST_F(GPUTrailIndirectTest, EachCameraCountsTheTrailsThatItSeesAndDrawsThemIndirectly) {
    Trail.Draw = false;
    RunFrames();
    if (!DrawOnCompute()) // the camera is seen for the first time: nothing yet
        GTEST_SKIP() << NoCompute;
    EXPECT_EQ(Twins.CameraCount(), 1);
    for (int frame = 0; frame < 30; ++frame) {
        Twins.Positions[0].y = -1.5f + 0.1f * static_cast<float>(frame);
        Twins.Positions[1].y = Twins.Positions[0].y;
        RunFrames();
    }
    Display.Draw();
    const Bitmap picture = Display.Capture();
    EXPECT_TRUE(Reddish(PixelAt(picture, {-1, 0, 6})));
    EXPECT_EQ(PixelAt(picture, {1, 0, 6}), White);

    Twins.CullingEnable = false; // drawn directly, every trail as an instance
    Twins.Positions[0].x = 1;
    for (int frame = 0; frame < 30; ++frame) {
        Twins.Positions[0].y = 1.5f - 0.1f * static_cast<float>(frame);
        RunFrames();
    }
    Display.Draw();
    EXPECT_TRUE(Reddish(PixelAt(Display.Capture(), {1, 0, 6})));
}

} // namespace

namespace {

class BallTrailTest : public MatchTest {};

TEST_F(BallTrailTest, TheBallsDeviceTrailStandsByOffForTheWholeMatch) {
    StartMatch();
    const Ref<BallTrailBehaviour> trail = Ball().Trail;
    ASSERT_TRUE(trail && trail->GpuTrail);
    auto& gpu = dynamic_cast<GPUTrail&>(*trail->GpuTrail);
    PlaceBall({0, 0, 10});
    Ball().PhysicsBody()->SetVelocity({0, 0, 12});
    RunSeconds(1);
    EXPECT_FALSE(gpu.Enabled());
    EXPECT_EQ(gpu.TotalInputIdx(), -1);
    EXPECT_TRUE(gpu.PendingWork().empty());
    EXPECT_TRUE(trail->DefaultTrail->Enabled());
}

} // namespace
