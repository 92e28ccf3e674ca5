/*
 * Checks how a customizable button paints itself and where it sends a custom action. Each test
 * gets its button from Build, then looks at colours, at a count of runs raised by real taps, or at
 * the log.
 */
#include "ui/elements/CustomizableButtonElement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/LoggedLines.h"
#include "support/UiTest.h"
#include "ui/elements/ButtonElement.h"

using namespace Engine;
using namespace Game;

namespace {

class CustomizableButtonElementTest : public UiTest {
protected:
    /// A button of 200 by 200 at the centre, with whatever `build` adds before it comes to life.
    CustomizableButtonElement& Build(const std::function<void(SceneObject&)>& build) {
        SceneObject& group = AddRect(Root, "Group", {}, {});
        // The group stays off while parts are added, so the element finds its images and caption
        // set when it wakes.
        group.SetActive(false);
        SceneObject& object = AddSurface(group, "Button", {}, {200, 200});
        auto& element = object.Add<CustomizableButtonElement>();
        element.FillImage = object.Get<Image>();
        element.BorderImage = &AddRect(object, "Border", {}, {200, 200}).Add<Image>();
        element.Caption = &AddRect(object, "Caption", {}, {200, 100}).Add<Label>();
        build(object);
        group.SetActive(true);
        RunFrames();
        return element;
    }
};

TEST_F(CustomizableButtonElementTest, AColourPaintsAnOpaqueFillAndADarkerBorderUnlessTheLayoutKeepsItsOwn) {
    CustomizableButtonElement& button = Build([](SceneObject&) {});
    std::vector<Color> painted;
    button.ColorSet.Subscribe([&](Color fill, Color border) { painted = {fill, border}; });

    button.SetColor({1.0f, 0.5f, 0.2f, 0.5f});
    // The border is the fill times 0.7: 1.0, 0.5 and 0.2 give 0.7, 0.35 and 0.14. The alpha of 0.5
    // becomes 1 in both.
    const std::vector<Color> expected{{1.0f, 0.5f, 0.2f, 1.0f}, {0.7f, 0.35f, 0.14f, 1.0f}};
    EXPECT_EQ(painted, expected);
    EXPECT_EQ(button.Color(), expected[0]);
    EXPECT_EQ(button.BorderImage->Tint(), expected[1]);

    // Emptied so that a further ColorSet event would show; with the override on, SetColor raises
    // none and the old fill stays.
    painted.clear();
    button.OverrideColorHandling = true;
    button.SetColor(Colors::Black);
    EXPECT_TRUE(painted.empty());
    EXPECT_EQ(button.Color(), expected[0]);
}

TEST_F(CustomizableButtonElementTest, AnActionGoesToTheGameButtonRatherThanThePlainOne) {
    int runs = 0;
    CustomizableButtonElement& both = Build([](SceneObject& object) {
        object.Add<Button>();
        object.Add<ButtonElement>().Container = &object;
    });
    const Subscription action = both.AddCustomAction([&] { ++runs; });
    Tap({0, 0});
    EXPECT_EQ(runs, 1);
    // Raising the plain button's event directly leaves the count at 1, so the action hangs on the
    // ButtonElement alone.
    both.Owner().Require<Button>().Clicked.Raise();
    EXPECT_EQ(runs, 1);
    both.ClearCustomAction(action);
    Tap({0, 0});
    EXPECT_EQ(runs, 1);

    // The log must be listening before AddCustomAction, which reports the lack of a button in that
    // call.
    const LoggedLines log;
    CustomizableButtonElement& none = Build([](SceneObject&) {});
    none.AddCustomAction([&] { ++runs; });
    EXPECT_EQ(log.Count("Button does not have any Button component on it."), 1);
}

} // namespace
