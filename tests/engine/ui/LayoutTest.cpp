/*
 * Builds small trees of rects under the canvas root and checks the boxes that anchors, rows, grids
 * and fitters give them, then how labels fit their text and how much work drawing costs. Boxes are
 * compared relative to the screen's centre, while sizes are set in canvas units. A layout is
 * brought up to date by a frame or by an explicit rebuild, and the counters in Ui::Work show what
 * was done again.
 */
#include "engine/ui/Layout.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "support/UiTest.h"

using namespace Engine;

namespace {

class LayoutTest : public UiTest {
protected:
    /// From the screen's centre.
    static Rect BoxOf(const SceneObject& object) {
        const Rect box = object.Require<AnchoredRect>().WorldRect();
        const Vec2 center = Vec2(Screen::Size()) / 2.0f;
        return {box.Min - center, box.Max - center};
    }

    // Drawing is also what makes pictures get painted, so some tests call this for that effect and
    // drop the list.
    static DrawList2D Drawn() {
        DrawList2D list;
        Ui::Draw(list);
        return list;
    }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenAlsoAfterAMoveThroughTheObject) {
    SceneObject& corner = AddRect(Root, "Corner", {-50, -50}, {100, 100});
    auto& rect = corner.Require<AnchoredRect>();
    rect.SetAnchors({1, 1}, {1, 1});
    corner.SetLocalPosition(corner.LocalPosition() + Vec3(-20, 0, 0));
    corner.SetActive(false);

    Screen::SetSize({720, 960});
    RunFrames();
    // The move through the object has to reach the anchored position, -50 - 20 = -70, or the new
    // screen size would undo it. The canvas scale is 0.5 at this size, so 70 and 50 units from the
    // corner become 35 and 25 pixels, and an inactive object follows too.
    EXPECT_EQ(corner.Position(), Vec3(720 - 35, 960 - 25, 0));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-70, -50));
}

TEST_F(LayoutTest, AViewBuiltOutOfSightTakesItsParentsSize) {
    SceneObject& view = Scene::Build("View", &Root, [](SceneObject& root) {
        root.Add<AnchoredRect>().SetAnchors({0, 0}, {1, 1});
        AddRect(root, "Footer", {0, 50}, {0, 100}).Require<AnchoredRect>().SetAnchors({0, 0}, {1, 0});
    });
    // The footer's width of 0 is added to the span of its anchors, so it is as wide as the view,
    // 1080. That width is known only once the view has its parent.
    EXPECT_EQ(BoxOf(view.Child(0)), (Rect{{-540, -960}, {540, -860}}));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesUpOverHiddenChildren) {
    SceneObject& row = AddRect(Root, "Row", {}, {500, 100});
    auto& layout = row.Add<LinearLayout>(Axis::Horizontal);
    layout.Spacing = 10;
    layout.Padding = Insets::Sides(20, 0);
    SceneObject& first = AddRect(row, "First", {}, {100, 40});
    SceneObject& wide = AddRect(row, "Wide", {}, {1, 60});
    wide.Add<LayoutItem>().Flexible = 1;

    Layout::Rebuild(row);
    EXPECT_EQ(BoxOf(first), (Rect{{-230, -20}, {-130, 20}}));
    // The padding leaves 460 of the 500. The first child takes 100 and the gap 10, so the flexible
    // one gets 350 in place of its own width of 1. Heights are kept and centred.
    EXPECT_EQ(BoxOf(wide), (Rect{{-120, -30}, {230, 30}}));
    first.SetActive(false);
    RunFrames();
    // The hidden child gives up its gap along with its width, so the other takes all 460.
    EXPECT_EQ(BoxOf(wide), (Rect{{-230, -30}, {230, 30}}));
}

TEST_F(LayoutTest, AGridGrowsToHoldItsRows) {
    // Three columns fit exactly: 3 * 100 + 2 * 10 = 320. The fourth cell starts a second row, the
    // height grows to 50 + 10 + 50 = 110, and that row runs from -55 to -5.
    SceneObject& grid = AddRect(Root, "Grid", {}, {320, 0});
    grid.Add<GridLayout>(Vec2(100, 50)).Spacing = 10;
    auto& fitter = grid.Add<SizeFitter>();
    fitter.FitsWidth = false;
    fitter.FitsHeight = true;
    for (int cell = 0; cell < 4; ++cell)
        AddRect(grid, "Cell", {}, {});
    RunFrames();
    EXPECT_EQ(BoxOf(grid.Child(3)), (Rect{{-160, -55}, {-60, -5}}));
}

TEST_F(LayoutTest, BestFitShrinksThenReportsClipping) {
    auto& label = AddRect(Root, "Label", {}, {300, 120}).Add<Label>();
    label.SetFontSize(100);
    label.SetText("A RATHER LONG TEXT");
    EXPECT_TRUE(label.IsClipped());
    label.BestFit = true;
    // No frame runs between the changes and the checks in this test, so the fit has to be worked
    // out when it is asked for.
    EXPECT_FALSE(label.IsClipped());
    EXPECT_GT(label.TextRect().Width(), 280);

    const float oneLine = label.TextRect().Height();
    label.Wrap = true;
    EXPECT_FALSE(label.IsClipped());
    // Once lines may break, a larger size fits the box, so the text grows taller than two of the
    // earlier lines.
    EXPECT_GT(label.TextRect().Height(), 2 * oneLine);
    // One long word that does not fit even at the smallest size, so the clipping must still be
    // reported.
    label.SetText(std::string(80, 'W'));
    EXPECT_TRUE(label.IsClipped());
}

TEST_F(LayoutTest, NothingIsPaintedBeforeItIsDrawnNorAgainWhileItIsUnchanged) {
    SceneObject& row = AddRect(Root, "Row", {}, {500, 100});
    row.Add<LinearLayout>(Axis::Horizontal);
    row.Add<SizeFitter>();
    AddRect(row, "Icon", {}, {80, 80}).Add<Image>().SetPicture(Sprites::Svg("icons/coin.svg"));
    auto& label = AddRect(row, "Amount", {}, {0, 80}).Add<Label>();
    label.Owner().Add<SizeFitter>();
    label.SetText("1,500");
    RunFrames();
    // Layout needs the size of the text but not its pixels, so frames without a draw paint
    // nothing.
    EXPECT_EQ(Ui::Work().PicturesPainted, 0);
    EXPECT_FLOAT_EQ(BoxOf(row).Width(), 80 + label.PreferredSize().x);

    Drawn();
    // A copy, so the counts after the next changes can be held against it.
    const Ui::Counters before = Ui::Work();
    // Setting the same text again, fading and scaling change how pictures are placed and blended,
    // not what is in them.
    label.SetText("1,500");
    label.SetAlpha(0.5f);
    row.SetLocalScale(Vec3(1.1f));
    RunFrames(3);
    Drawn();
    EXPECT_EQ(Ui::Work().Layouts, before.Layouts);
    EXPECT_EQ(Ui::Work().TextsShaped, before.TextsShaped);
    EXPECT_EQ(Ui::Work().PicturesPainted, before.PicturesPainted);

    label.SetText("1,501");
    Drawn();
    // Just the label is painted again; the icon keeps its picture.
    EXPECT_EQ(Ui::Work().PicturesPainted, before.PicturesPainted + 1);
}

TEST_F(LayoutTest, FillsCoverTheirShareAndTheInvisibleIsNotDrawn) {
    auto& image = AddRect(Root, "Bar", {}, {200, 100}).Add<Image>();
    // Takes the vertices in threes and adds up the triangles, each half the determinant of two of
    // its sides. The sign is dropped, so the winding does not matter.
    const auto drawnArea = [] {
        const std::vector<Vertex2D> vertices = Drawn().Vertices();
        float area = 0;
        for (size_t at = 0; at < vertices.size(); at += 3) {
            const glm::mat2 sides(vertices[at + 1].Position - vertices[at].Position,
                                  vertices[at + 2].Position - vertices[at].Position);
            area += std::abs(glm::determinant(sides)) / 2;
        }
        return area;
    };
    image.SetFillAmount(0.75f);
    for (const FillMode mode : {FillMode::LeftToRight, FillMode::BottomToTop, FillMode::Clockwise}) {
        image.Fill = mode;
        // Three quarters of 200 * 100. The clockwise fill comes to the same, as each quarter turn
        // covers one quadrant of 5,000.
        EXPECT_NEAR(drawnArea(), 15000, 1);
    }
    // The screen reaches 540 from its centre, so the image lies wholly beyond the edge.
    image.Area().SetAnchoredPosition({2000, 0});
    EXPECT_EQ(drawnArea(), 0);
    image.Area().SetAnchoredPosition({});
    Root.Add<CanvasGroup>().Alpha = 0;
    EXPECT_EQ(drawnArea(), 0);
}

} // namespace
