#include "engine/core/Bounds.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenDisplay.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SunLight.h"
#include "support/EngineTest.h"
#include "support/Held.h"

using namespace Engine;

namespace {

constexpr std::uint32_t Red = 0xffff0000;
constexpr std::uint32_t Green = 0xff00ff00;
constexpr std::uint32_t Blue = 0xff0000ff;
constexpr std::uint32_t White = 0xffffffff;

/// A white screen of 64 by 64 pixels, looking along +z from the origin.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Screen::SetSize({64, 64});
        Eye.Background = Colors::White;
    }

    static MeshRenderer& AddRedBox(Vec3 position) {
        SceneObject& box = Scene::Create("Box");
        box.SetPosition(position);
        return box.Add<MeshRenderer>(Mesh::Generated([](MeshBuilder& mesh) { mesh.Box(Vec3(1), Color::Hex(Red)); }),
                                     std::make_shared<Material>(Material{.Light = Shading::Unlit}), true);
    }

    /// A box whose colour tells the form that it is drawn in: red for the closest, green for the near one, blue else.
    static MeshRenderer& AddBoxShowingItsForm(Vec3 position) {
        SceneObject& box = Scene::Create("Box");
        box.SetPosition(position);
        return box.Add<MeshRenderer>(Mesh::Generated([](MeshBuilder& mesh) {
                                         const MeshDetail detail = mesh.Detail();
                                         mesh.Box(Vec3(1), Color::Hex(detail == MeshDetail::Close  ? Red
                                                                      : detail == MeshDetail::Near ? Green
                                                                                                   : Blue));
                                     }),
                                     std::make_shared<Material>(Material{.Light = Shading::Unlit}), true);
    }

    static void CoverScreen(DrawList2D& list, const std::shared_ptr<Texture>& texture, Color tint = {}) {
        list.AddQuad(texture, {Vertex2D{{0, 0}, {0, 0}, tint},
                               {{64, 0}, {1, 0}, tint},
                               {{64, 64}, {1, 1}, tint},
                               {{0, 64}, {0, 1}, tint}});
    }

    std::uint32_t PixelAt(const Bitmap& picture, Vec3 point) const {
        const Vec3 screen = Eye.WorldToScreenPoint(point);
        return picture.At(static_cast<int>(screen.x), picture.Height - 1 - static_cast<int>(screen.y));
    }

    Camera& Eye = Scene::Create("Eye").Add<Camera>();
    OffscreenDisplay Display;
};

} // namespace

TEST_F(DrawingTest, AMeshShowsWhereTheCameraSaysAtEveryQualityAndScale) {
    const Vec3 upperRight(1.5f, 1.5f, 5);
    AddRedBox(upperRight);
    EXPECT_GT(Eye.WorldToScreenPoint(upperRight).x, 40);
    EXPECT_GT(Eye.WorldToScreenPoint(upperRight).y, 40);

    using enum Graphics::Quality;
    for (const auto& [quality, scale] : {std::pair(High, 1.0f), {Medium, 1.0f}, {High, 0.5f}, {Low, 0.6f}}) {
        Graphics::SetQualityLevel(quality);
        Screen::SetRenderScale(scale);
        const Bitmap picture = Display.Capture();
        EXPECT_EQ(PixelAt(picture, upperRight), Red);
        EXPECT_EQ(PixelAt(picture, {-1.5f, 1.5f, 5}), White);
        EXPECT_EQ(PixelAt(picture, {1.5f, -1.5f, 5}), White);
    }
}

// A mesh that fills much of the screen, as the figure on the menu does, keeps the form that it has at the highest
// quality however low the quality and the render scale are; a smaller one, as a figure in play, goes coarse at Low.
TEST_F(DrawingTest, ACloseUpKeepsItsFinestFormAtEveryQualityAndScale) {
    Screen::SetSize({540, 1920});
    const Vec3 closeUp(0.0f, 1.2f, 6.0f);  // a unit spans a seventh of the screen's height
    const Vec3 inPlay(0.0f, -3.0f, 17.0f); // a twentieth
    AddBoxShowingItsForm(closeUp);
    AddBoxShowingItsForm(inPlay);

    using enum Graphics::Quality;
    const struct {
        Graphics::Quality Quality;
        float Scale;
        std::uint32_t InPlay;
    } cases[] = {{High, 1.0f, Green}, {High, 0.9f, Green}, {Medium, 0.6f, Blue}, {Low, 0.87f, Blue}, {Low, 0.6f, Blue}};
    for (const auto& test : cases) {
        Graphics::SetQualityLevel(test.Quality);
        Screen::SetRenderScale(test.Scale);
        const Bitmap picture = Display.Capture();
        const auto name = [&] {
            return fmt::format("quality {}, scale {}", static_cast<int>(test.Quality), test.Scale);
        };
        EXPECT_EQ(PixelAt(picture, closeUp), Red) << name();
        EXPECT_EQ(PixelAt(picture, inPlay), test.InPlay) << name();
    }
}

// The line lies at 6 % of the picture's height: the figures span 6.5 % near the end of the camera's way down from the
// menu's as the versus screen opens, and are close-ups; those of play, at most 5.7 %, are not. A close-up stays one
// until it spans less than 5.5 %, so that a figure that sways about the line keeps its form from one picture to the
// next.
TEST_F(DrawingTest, ACloseUpBeginsAtSixPercentOfThePictureAndEndsABitBelowIt) {
    Screen::SetSize({540, 1920});
    Graphics::SetQualityLevel(Graphics::Quality::Low);
    MeshRenderer& box = AddBoxShowingItsForm({});
    const float spanAtOne = 0.5f / std::tan(glm::radians(Eye.FieldOfView) / 2.0f); // share times distance
    // Nearer and away again, one picture each; the form that High gives is red from 6 % on and green below.
    const struct {
        float Share;
        std::uint32_t Form;
    } steps[] = {{0.057f, Blue},  {0.059f, Blue}, {0.065f, Red},  {0.059f, Green}, {0.057f, Green},
                 {0.056f, Green}, {0.054f, Blue}, {0.059f, Blue}, {0.061f, Red}};
    for (const auto& step : steps) {
        const Vec3 at(0.0f, 0.0f, spanAtOne / step.Share);
        box.Owner().SetPosition(at);
        EXPECT_EQ(PixelAt(Display.Capture(), at), step.Form) << "at " << step.Share;
    }
}

TEST_F(DrawingTest, BonesCarryAMeshAwayFromItsObjectAndLayersHideIt) {
    MeshRenderer& box = AddRedBox({0, 0, -100});
    SceneObject& joint = Scene::Create("Joint");
    joint.SetPosition({0, 2, 5});
    box.Bones = {{&joint, {0, 2, 0}}};
    EXPECT_EQ(Display.Capture().At(32, 32), Red);

    Eye.VisibleLayers = Layers::Mask({"Other"});
    EXPECT_EQ(Display.Capture().At(32, 32), White);
}

// The box is what the cameras keep clear of the picture's edges, so it holds every part where its bone holds it.
TEST_F(DrawingTest, AMeshsBoxInTheWorldHoldsEachPartWhereItsBoneHoldsIt) {
    SceneObject& body = Scene::Create("Body");
    body.SetPosition({0, 0, -100});
    auto& renderer = body.Add<MeshRenderer>(Mesh::Generated([](MeshBuilder& mesh) {
                                                mesh.Box(Vec3(1), {});
                                                mesh.Box({1, 3, 1}, {}).Move({0, 2, 0}).OnBone(1);
                                            }),
                                            std::make_shared<Material>(), true);
    SceneObject& root = body.AddChild("Root");
    SceneObject& arm = Scene::Create("Arm");
    // Out to the side and turned flat, as an arm flung out.
    arm.SetPosition({5, 0, -100});
    arm.SetRotation(Math::Euler(0, 0, 90));
    renderer.Bones = {{&root, {}}, {&arm, {0, 2, 0}}};
    const Bounds box = Held(renderer.WorldBounds());
    EXPECT_NEAR(glm::distance(box.Min, Vec3(-0.5f, -0.5f, -100.5f)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(box.Max, Vec3(6.5f, 0.5f, -99.5f)), 0, 1e-4f);
}

TEST_F(DrawingTest, ShadowsFallAlongTheLightAndDoNotAddUp) {
    Eye.Owner().SetPosition({0, 12, 0});
    Eye.Owner().SetRotation(Math::Euler(90, 0, 0));
    auto& sun = Scene::Create("Sun").Add<SunLight>();
    sun.Owner().LookAt({1, -1, 0});
    AddRedBox({-3, 3, 0});
    const std::uint32_t shadow = PixelAt(Display.Capture(), {});
    EXPECT_NE(shadow, White);

    AddRedBox({-4, 4, 0});
    EXPECT_EQ(PixelAt(Display.Capture(), {}), shadow);
    sun.CastsShadows = false;
    EXPECT_EQ(PixelAt(Display.Capture(), {}), White);
}

TEST_F(DrawingTest, TheOverlayIsUprightBlendedClippedAndFollowsItsTexture) {
    const auto texture = Texture::Painted(64, 64, [](Painter& painter) {
        painter.Rectangle({0, 0}, {64, 32}, Color::Hex(Blue));
    });
    Graphics::DrawingOverlay.Subscribe([&](DrawList2D& list) {
        list.PushClip({.Min = {0, 0}, .Max = {64, 64}, .CornerRadius = 16});
        list.PushClip({.Min = {0, 0}, .Max = {40, 50}});
        CoverScreen(list, nullptr, Color::Hex(Red, 0.2f));
        CoverScreen(list, texture);
    });
    const Bitmap picture = Display.Capture();
    EXPECT_EQ(picture.At(20, 20), Blue);
    EXPECT_EQ(picture.At(20, 40), 0xffffcccc);
    EXPECT_EQ(picture.At(1, 1), White) << "outside the rounded corner";
    EXPECT_EQ(picture.At(45, 20), White);
    EXPECT_EQ(picture.At(20, 55), White);

    Bitmap red(1, 1);
    red.Pixels = {Red};
    texture->SetPixels(red);
    EXPECT_EQ(Display.Capture().At(20, 20), Red);
}

TEST_F(DrawingTest, ACamerasTextureIsUprightAndAStillLifeIsDrawnOnce) {
    AddRedBox({1.5f, 1.5f, 5});
    Eye.VisibleLayers = 0;
    auto& second = Scene::Create("Second").Add<Camera>();
    second.Target = std::make_shared<RenderTexture>(64, 64);
    int stillLifes = 0;
    const auto still = std::make_shared<RenderTexture>(8, 8, [&](RenderQueue&, Viewpoint&) { ++stillLifes; });
    Graphics::DrawingOverlay.Subscribe([&](DrawList2D& list) {
        CoverScreen(list, second.Target);
        CoverScreen(list, still);
    });

    Display.Draw();
    const Bitmap picture = Display.Capture();
    EXPECT_EQ(picture.At(48, 16), Red);
    EXPECT_EQ(picture.At(48, 48), White);
    EXPECT_EQ(stillLifes, 1);
}

TEST_F(DrawingTest, NewStillLifesComeOneAFrameAndAPictureWaitsForNone) {
    int drawn = 0;
    const auto redStillLife = [&drawn] {
        return std::make_shared<RenderTexture>(8, 8, [&drawn](RenderQueue&, Viewpoint& viewpoint) {
            ++drawn;
            viewpoint.Background = Color::Hex(Red);
        });
    };
    std::vector<std::shared_ptr<RenderTexture>> stillLifes = {redStillLife(), redStillLife(), redStillLife()};
    Graphics::DrawingOverlay.Subscribe([&](DrawList2D& list) {
        for (const std::shared_ptr<RenderTexture>& stillLife : stillLifes)
            CoverScreen(list, stillLife);
    });
    for (int frame = 1; frame <= 3; ++frame) {
        Display.Draw();
        EXPECT_EQ(drawn, frame) << "each frame draws the next one that is still to come";
    }
    Display.Draw();
    EXPECT_EQ(drawn, 3) << "each is drawn once";

    stillLifes = {redStillLife(), redStillLife()};
    const Bitmap picture = Display.Capture();
    EXPECT_EQ(drawn, 5);
    EXPECT_EQ(picture.At(32, 32), Red);
}
