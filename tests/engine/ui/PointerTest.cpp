/*
 * Plays touches and keys into the UI and checks which object hears of them and in what order.
 * Positions count from the screen's centre, so an empty one presses the middle. A press binds the
 * pointer to the object under it until the release, and scroll views, toggles and input fields
 * build their own behaviour on that. Surfaces added later lie over earlier ones unless a canvas
 * sets another order.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "support/Held.h"
#include "support/UiTest.h"

using namespace Engine;

namespace {

// Listens through both interfaces but writes to one string, so the order between pointer and drag
// calls can be checked too.
struct Recorder : Component, PointerListener, DragListener {
    std::string Calls;

    void OnPointerEnter(const PointerRecord&) override { Calls += "enter "; }
    void OnPointerDown(const PointerRecord&) override { Calls += "down "; }
    void OnPointerExit(const PointerRecord&) override { Calls += "exit "; }
    void OnPointerUp(const PointerRecord&) override { Calls += "up "; }
    void OnPointerClick(const PointerRecord&) override { Calls += "click "; }
    void OnBeginDrag(const PointerRecord&) override { Calls += "begin "; }
    void OnDrag(const PointerRecord&) override { Calls += "drag "; }
    void OnEndDrag(const PointerRecord&) override { Calls += "end "; }
};

class PointerTest : public UiTest {
protected:
    ScrollView& AddScroller(float contentHeight) {
        SceneObject& view = AddSurface(Root, "List", {}, {400, 500});
        view.Add<Mask>();
        auto& content = AddRect(view, "Content", {}, {400, contentHeight}).Require<AnchoredRect>();
        // Anchored and pivoted at its top edge, so the content hangs from the top of the view and
        // a change of height moves its lower end.
        content.SetAnchors({0.5f, 1}, {0.5f, 1});
        content.SetPivot({0.5f, 1});
        auto& scroller = view.Add<ScrollView>();
        scroller.Content = &content;
        return scroller;
    }
};

TEST_F(PointerTest, ReleaseGoesToThePressedObjectBeforeTheDragEnds) {
    auto& recorder = AddSurface(Root, "A", {}, {100, 100}).Add<Recorder>();
    auto& other = AddSurface(Root, "B", {300, 0}, {100, 100}).Add<Recorder>();
    Press({});
    // Too short a move to begin a drag, so it leaves no trace in the calls.
    MoveTo({2, 0});
    MoveTo({300, 0});
    Release();
    EXPECT_EQ(std::exchange(recorder.Calls, ""), "enter down begin exit drag up end ");
    // The release happens over B, yet B hears nothing, as the pointer still belongs to A.
    EXPECT_EQ(other.Calls, "");

    Press({});
    MoveTo({300, 0});
    MoveTo({10, 0});
    Release();
    // Back over A at the release, so it counts as a click in spite of the drag. The click falls
    // between the up and the end of the drag, and the exit comes last because the touch is gone.
    EXPECT_EQ(recorder.Calls, "enter down begin exit drag enter drag up click end exit ");
}

TEST_F(PointerTest, ATransparentImageCoversUntilTheWidgetIsLifted) {
    SceneObject& object = AddSurface(Root, "Buy", {}, {100, 100});
    int clicks = 0;
    object.Add<Button>().Clicked.Subscribe([&] { ++clicks; });
    AddSurface(Root, "Cover", {}, {500, 500}).Require<Image>().SetAlpha(0);
    Tap({});
    EXPECT_EQ(clicks, 0);
    // The widget is still found but offers no point to tap while something covers it.
    EXPECT_FALSE(Held(Ui::FindWidget("Buy")).TapPoint);

    // A canvas of its own with a high order lifts the button over the cover, though the cover was
    // added after it.
    auto& canvas = object.Add<Canvas>();
    canvas.OverrideSorting = true;
    canvas.SortingOrder = 990;
    Tap({});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Held(Ui::FindWidget("Buy")).TapPoint, Vec2(540, 960));

    object.Require<Button>().SetInteractable(false);
    Tap({});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Held(Ui::FindWidget("Buy")).TapPoint);
}

TEST_F(PointerTest, APressedObjectMayBeDestroyedWhileHeld) {
    SceneObject& object = AddSurface(Root, "A", {}, {100, 100});
    object.Add<Recorder>();
    Press({});
    // The pointer still holds the object here, so the move and the release that follow must not
    // reach for it.
    object.Destroy();
    RunFrames();
    MoveTo({50, 50});
    Release();
    EXPECT_TRUE(Ui::Widgets().empty());
}

TEST_F(PointerTest, ScrollingTakesTheGestureFromAButtonCoastsAndSpringsBack) {
    ScrollView& scroller = AddScroller(1500);
    auto& button = AddSurface(scroller.Content->Owner(), "Row", {}, {400, 1500}).Add<Recorder>();
    // The row reaches this far down, but the view ends 250 below the centre and its mask keeps the
    // touch out.
    Tap({0, -400});
    EXPECT_EQ(button.Calls, "") << "masked";

    Press({});
    MoveTo({0, 100});
    MoveTo({0, 200});
    EXPECT_FLOAT_EQ(scroller.Offset(), 200);
    Release();
    // The pointer is still over the row, yet the row gets an exit when the drag begins and no
    // click at the release, because the scroll view has taken the gesture.
    EXPECT_EQ(button.Calls, "enter down begin exit drag drag up end ");
    RunSeconds(4);
    EXPECT_EQ(scroller.VerticalPosition(), 0);
    // The end of the content: 1500 less the 500 in view. The throw carries on from 200, and it has
    // to come to rest exactly there.
    EXPECT_EQ(scroller.Offset(), 1000);
    EXPECT_EQ(scroller.Velocity(), 0);
}

TEST_F(PointerTest, ARecyclingListHasViewsOnlyForTheRowsInSight) {
    struct Rows : RowSource {
        Template Row{"Row", [](SceneObject& row) {
                         row.Add<AnchoredRect>();
                         row.Add<RowView>();
                     }};
        int RowCount() const override { return 1000; }
        float RowHeight(int) const override { return 90; }
        RowView& BindRow(RecyclingList& list, int) override { return list.TakeView(Row); }
    } rows;
    ScrollView& scroller = AddScroller(0);
    auto& list = scroller.Owner().Add<RecyclingList>();
    list.Spacing = 10;
    list.SetSource(&rows);

    list.Reload(1);
    EXPECT_EQ(list.LastVisibleIndex(), 999);
    // Rows stand 100 apart, 90 and a gap of 10, so 5020 falls inside row 50. Snapping goes back to
    // 5000, which puts the top of that row at the top of the view, 250 above the centre.
    scroller.SetOffset(5020);
    list.Snap();
    RunFrames();
    EXPECT_EQ(list.FirstVisibleIndex(), 50);
    EXPECT_EQ(list.ViewAt(999), nullptr);
    EXPECT_NEAR(list.ViewAt(50)->Owner().Require<AnchoredRect>().WorldRect().Max.y, 960 + 250, 0.1f);
    // The view is 500 high and shows five rows, with one more for a row partly in sight.
    EXPECT_LE(scroller.Content->Owner().ChildCount(), 6);
}

TEST_F(PointerTest, AGroupKeepsOneToggleOn) {
    auto& group = Root.Add<ToggleGroup>();
    std::string changes;
    for (const int index : {0, 1}) {
        auto& toggle = AddSurface(Root, "Tab", {index * 200, 0}, {100, 100}).Add<Toggle>();
        toggle.SetGroup(&group);
        toggle.ValueChanged.Subscribe(
            [&changes, index](bool on) { changes += (on ? "+" : "-") + std::to_string(index); });
    }
    for (const float x : {0.0f, 0.0f, 200.0f})
        Tap({x, 0});
    // The old toggle reports going off before the new one reports going on, so the notices at no
    // point show both on.
    EXPECT_EQ(changes, "+0-0+1");
}

TEST_F(PointerTest, AnInputFieldEditsWholeCharactersAndKeepsTheBackKey) {
    auto& field = AddSurface(Root, "Name", {}, {300, 100}).Add<InputField>();
    field.CharacterLimit = 4;
    field.SetText("OLD");
    std::vector<std::string> ended;
    field.EditEnded.Subscribe([&](const std::string& text) { ended.push_back(text); });
    int backs = 0;
    Input::BackPressed.Subscribe([&] { ++backs; });

    Tap({});
    // Typing replaces the old text and the line break is dropped. Four characters fit, and
    // Backspace takes the last, which leaves three. These letters take two bytes each in UTF-8, so
    // a limit counted in bytes would stop after two of them.
    Input::FeedText("Żó\nłćxyz");
    Input::FeedKey(Key::Backspace);
    // Ends the edit without reaching the game's own listener, and text fed after it is ignored.
    Input::FeedKey(Key::Back);
    Input::FeedText("late");
    RunFrames();
    EXPECT_EQ(backs, 0);
    Tap({});
    // A tap elsewhere ends the second edit, which reports the unchanged text again.
    Tap({0, 500});
    EXPECT_THAT(ended, testing::ElementsAre("Żół", "Żół"));
}

} // namespace
