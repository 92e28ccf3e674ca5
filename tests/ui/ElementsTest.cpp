/*
 * Drives interface elements with pointer input and engine time, then checks what a player would
 * notice: clicks, pulses, counting numbers, names, tabs and a drop-down menu. Build fills in a
 * surface while its group is off, then shows it and runs frames, so a tap at the centre lands on
 * it. The waits are matched to the animations' lengths, so a change in those lengths can move a
 * check to the wrong moment.
 */
#include "data/PlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "services/ads/RewardedVideoButtonBehaviour.h"
#include "support/UiTest.h"
#include "ui/elements/ButtonActivationScaleAnimationBehaviour.h"
#include "ui/elements/ButtonClickAnimationBehaviour.h"
#include "ui/elements/ButtonPulseAnimationBehaviour.h"
#include "ui/elements/DynamicCurrencyBehaviour.h"
#include "ui/elements/NotificationElement.h"
#include "ui/elements/NotificationElementsAnimationController.h"
#include "ui/elements/OrvToggleGroup.h"
#include "ui/elements/PlayerNameElement.h"
#include "ui/elements/PulseAnimationBehaviour.h"
#include "ui/elements/SwapAnimationBehaviour.h"
#include "ui/elements/TabControl.h"
#include "ui/navigation/PopupManager.h"
#include "ui/settings/DropdownMenuElement.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

// GoogleTest makes a new fixture for each test, so `_clicks` starts from 0 every time.
class ElementsTest : public UiTest {
protected:
    /// Has `build` fill in a surface at the screen's centre before that comes to life.
    SceneObject& Build(const std::function<void(SceneObject&)>& build) {
        SceneObject& group = AddRect(Root, "Group", {}, {});
        // Components wait for the group to be shown, so `build` can set fields in whatever order
        // it likes.
        group.SetActive(false);
        SceneObject& object = AddSurface(group, "Element", {}, {200, 200});
        build(object);
        group.SetActive(true);
        RunFrames();
        return object;
    }

    // The button is its own container and carries both animations, so tests can check the scale
    // and position that showing, hiding and clicking leave behind.
    ButtonElement& BuildButton() {
        return Build([this](SceneObject& object) {
                   auto& button = object.Add<ButtonElement>();
                   button.Container = &object;
                   button.Clicked.Subscribe([this] { ++_clicks; });
                   object.Add<ButtonActivationScaleAnimationBehaviour>();
                   object.Add<ButtonClickAnimationBehaviour>().Movement = {0, -10};
               })
            .Require<ButtonElement>();
    }

    // Returns the component; its object is reached through Owner(), for adding more to the same
    // part.
    template <class T>
    static T& AddPart(SceneObject& parent, Vec2 position = {}) {
        return AddRect(parent, "Part", position, {100, 100}).Add<T>();
    }

    int _clicks = 0;
};

// Locking "a" twice counts once: releasing it a single time leaves only "b". Releasing "b" reports
// the unlock, releasing it again reports nothing, and Clear reports even with no key left, which
// gives "Luu".
TEST_F(ElementsTest, ALockerReportsItsFirstAndLastKeyAndEveryClear) {
    Locker locker;
    std::string trace;
    locker.LockStatusChanged.Subscribe([&](bool locked) { trace += locked ? "L" : "u"; });
    for (const char* key : {"a", "a", "b"})
        locker.Lock(true, key);
    locker.Lock(false, "a");
    EXPECT_EQ(trace, "L");
    locker.Lock(false, "b");
    locker.Lock(false, "b");
    locker.Clear();
    EXPECT_EQ(trace, "Luu");
}

TEST_F(ElementsTest, AClickNeedsAReleaseOnTheButtonAndAnUnbrokenPress) {
    ButtonElement& button = BuildButton();
    Press({});
    // The button reaches 100 units from the centre, so 500 is well outside and the release there
    // is no click.
    MoveTo({500, 0});
    Release();
    Press({});
    // Switching interaction off breaks the press under way, and switching it on again does not
    // mend it.
    button.SetInteractable(false);
    button.SetInteractable(true);
    Release();
    button.SetEnable(false, "one");
    // Each key holds its own lock, so enabling under "other" leaves the one from "one" in place.
    button.SetEnable(true, "other");
    Tap({});
    EXPECT_EQ(_clicks, 0);

    button.SetEnable(true, "one");
    Press({});
    // Leaving the button and coming back with the pointer still down keeps the press whole.
    MoveTo({500, 0});
    MoveTo({});
    Release();
    EXPECT_EQ(_clicks, 1);
    RunSeconds(0.5);
    // The click animation moves the button down by 10 and must bring it back to where it began.
    EXPECT_EQ(button.Owner().LocalPosition(), Vec3());
}

TEST_F(ElementsTest, AnUnanimatedShowUndoesAHideThatIsRunningOrOver) {
    ButtonElement& button = BuildButton();
    // The hide takes effect at its end: after 0.1 seconds the button is still active, after 1.0 it
    // is not. These are the running and the finished case.
    for (const double hiding : {0.1, 1.0}) {
        button.SetActive(false, "key", true);
        RunSeconds(hiding);
        EXPECT_EQ(button.IsActive(), hiding < 0.3);
        button.SetActive(true, "key", false);
        // A second is long enough for a leftover of the hide to shrink or switch off the button,
        // had the show not stopped it.
        RunSeconds(1);
        EXPECT_TRUE(button.IsActive() && button.IsInteractable());
        EXPECT_EQ(button.Owner().LocalScale(), Vec3(1));
    }
}

TEST_F(ElementsTest, BadgesPulseOneAtATime) {
    struct Badge : NotificationElement {
        bool CheckCondition() override { return true; }
    };
    std::string turns;
    Build([&](SceneObject& object) {
        auto& rotation = object.Add<NotificationElementsAnimationController>();
        // One step per turn, so each letter in `turns` stands for one whole turn.
        rotation.StepCount = 1;
        for (const char name : {'A', 'B'}) {
            auto& image = AddPart<Image>(object);
            auto& pulse = image.Owner().Add<PulseAnimationBehaviour>();
            auto& badge = image.Owner().Add<Badge>();
            pulse.AnimationTarget = &image.Owner();
            // The name is captured by value because the loop variable is gone by the time the
            // pulse runs.
            pulse.AnimationStepCompleted.Subscribe([&turns, name](auto&) { turns += name; });
            badge.Pulse = &pulse;
            badge.NotificationImage = &image;
            rotation.NotificationElements.emplace_back(&badge);
        }
    });
    RunSeconds(8);
    // The turn goes from A to B and back to A; badges pulsing together would add letters side by
    // side, as in "AABB".
    EXPECT_EQ(turns, "ABA");
}

TEST_F(ElementsTest, ABadgeWithoutAPulseKeepsNoOtherFromItsTurn) {
    struct Badge : NotificationElement {
        bool CheckCondition() override { return true; }
    };
    int cycles = 0;
    Build([&](SceneObject& object) {
        auto& rotation = object.Add<NotificationElementsAnimationController>();
        rotation.StepCount = 1;
        // The badge without a pulse comes first, so the rotation has to get past it before the
        // other can pulse at all.
        for (const bool pulsing : {false, true}) {
            auto& image = AddPart<Image>(object);
            auto& badge = image.Owner().Add<Badge>();
            badge.NotificationImage = &image;
            if (pulsing) {
                auto& pulse = image.Owner().Add<PulseAnimationBehaviour>();
                pulse.AnimationTarget = &image.Owner();
                pulse.AnimationStepCompleted.Subscribe([&cycles](auto&) { ++cycles; });
                badge.Pulse = &pulse;
            }
            rotation.NotificationElements.emplace_back(&badge);
        }
    });
    RunSeconds(5);
    // The lone pulsing badge gets its turn again after finishing one, with the silent badge still
    // in the list.
    EXPECT_EQ(cycles, 2);
}

TEST_F(ElementsTest, AVideoButtonsPulseRestsWhileItCannotBeClicked) {
    Ref<RewardedVideoButtonBehaviour> video;
    SceneObject& object = Build([&](SceneObject& root) {
        auto& pulse = root.Add<ButtonPulseAnimationBehaviour>();
        pulse.AnimationTarget = &root;
        // The video button is a child of the pulsing object, so the pulse follows a button below
        // it.
        video = &AddPart<RewardedVideoButtonBehaviour>(root);
    });
    video->ToggleCollectWithAdContainer(true, "RewardedWatchableState"); // as if a video had loaded
    const auto pulsing = [&] {
        RunSeconds(0.5);
        return object.LocalScale() != Vec3(1);
    };
    EXPECT_TRUE(pulsing());
    video->ToggleCollectWithAdContainer(false, "NoVideo");
    // No frame runs between the call and this check, so the scale must be reset within the call
    // itself.
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_FALSE(pulsing());
    // Enabling the pulse again must not start it while the video button still cannot be clicked.
    object.Require<ButtonPulseAnimationBehaviour>().SetEnabled(false);
    object.Require<ButtonPulseAnimationBehaviour>().SetEnabled(true);
    EXPECT_FALSE(pulsing());
    // The state name stays "NoVideo" and only the flag changes, so it is the flag that brings the
    // pulse back.
    video->ToggleCollectWithAdContainer(true, "NoVideo");
    EXPECT_TRUE(pulsing());
}

TEST_F(ElementsTest, ANumberHurriesThroughWaitingChangesAndFinishesOnce) {
    auto& label = AddPart<Label>(Root);
    OrvNumber number(&label, {}, 1, 1);
    int finished = 0, frames = 0;
    number.AnimationFinished.Subscribe([&] { ++finished; });
    for (const int target : {1000, 2000, 1500})
        number.ChangeTo(target);
    // The limit of 600 frames turns a missing event into a failed check instead of an endless
    // loop. The number is no component, so Update is called by hand after each frame.
    for (; finished == 0 && frames < 600; ++frames) {
        RunFrames();
        number.Update();
    }
    // Three changes of 60 frames would take 180; about 126 shows that waiting ones hurry the
    // count. An event after the first target alone would stop the loop far too early.
    EXPECT_NEAR(frames, 6 + 60 + 60, 3);
    EXPECT_EQ(label.Text(), "1,500");
}

TEST_F(ElementsTest, TheCoinCounterAnnouncesACountAndIsLiftedWhileItRuns) {
    std::vector<float> announced;
    DynamicCurrencyBehaviour::CurrencyChangeStarted.Subscribe([&](float seconds) { announced.push_back(seconds); });
    SceneObject& object = Build([](SceneObject& root) {
        auto& counter = root.Add<DynamicCurrencyBehaviour>();
        counter.CurrencyText = &AddPart<Label>(root);
        counter.UpdateSortingWhenAnimating = true;
    });
    PlayerData::Instance().SetCurrencyAmount(12000);
    RunSeconds(1);
    // One second into a count of 1.5 the object has a canvas of its own that lifts it; by two
    // seconds that canvas is gone.
    EXPECT_EQ(object.Require<Canvas>().SortingOrder, 1500);
    RunSeconds(1);
    EXPECT_EQ(object.GetInChildren<Label>()->Text(), "12,000");
    EXPECT_FALSE(object.Get<Canvas>());
    PlayerData::Instance().SetCurrencyAmount(5);
    // The second count is announced within SetCurrencyAmount, as no frame has run since. The drop
    // to 5 takes 0.5 seconds, the rise 1.5.
    EXPECT_EQ(announced, (std::vector{1.5f, 0.5f}));
}

TEST_F(ElementsTest, ANameIsTidiedAndRefusedWhenTooShort) {
    Ref<InputField> field;
    Build([&](SceneObject& object) {
        field = &object.Add<InputField>();
        field->TextLabel = &AddPart<Label>(object);
        auto& element = object.Add<PlayerNameElement>();
        element.PlayerName = field;
        element.PlaceholderText = &AddPart<Label>(object);
    });
    // Both names are four bytes in UTF-8 without their spaces, yet "zoë" is taken and "éé"
    // refused, so the length is counted in letters. After the refusal the field shows the earlier
    // name again.
    for (const char* typed : {" zoë", " éé "}) {
        field->BeginEdit();
        field->SetText(typed);
        field->EndEdit();
        EXPECT_EQ(PlayerData::Instance().PlayerName(), "ZOË");
        EXPECT_EQ(field->Text(), "ZOË");
    }
}

TEST_F(ElementsTest, TabsSelectAStepLaterAndNeverInAListThatWasRebuilt) {
    const Template panel("Panel", [](SceneObject& root) { root.Add<AnchoredRect>(); });
    auto& tabs = Build([&](SceneObject& object) {
                     auto& control = object.Add<TabControl>();
                     object.Add<OrvToggleGroup>();
                     control.TabContainer = &object.AddChild("Tabs");
                     control.PanelContainer = &object.AddChild("Panels");
                     control.TabBracketTemplate = panel;
                     control.TabTemplate = Template("Tab", [](SceneObject& root) {
                         root.Add<Toggle>();
                         root.Add<TabItem>();
                     });
                 }).Require<TabControl>();
    tabs.Initialize<AnchoredRect>(3, panel);
    // Three tabs and two brackets share the container.
    EXPECT_EQ(tabs.TabContainer->ChildCount(), 5);
    tabs.SelectTab(2);
    // The selection waits for a later step, so the first tab is still active straight after the
    // call.
    EXPECT_EQ(tabs.GetActiveTab(), 0);
    RunFrames(3);
    EXPECT_EQ(tabs.GetActiveTab(), 2);

    // This selection is still waiting when the list is cleared. The new list has a tab 1 as well,
    // so a stale selection would open its second panel.
    tabs.SelectTab(1);
    tabs.Clear();
    const auto panels = tabs.Initialize<AnchoredRect>(2, panel);
    RunFrames(3);
    EXPECT_TRUE(panels[0]->Owner().ActiveSelf());
    EXPECT_FALSE(panels[1]->Owner().ActiveSelf());
}

TEST_F(ElementsTest, ADropDownDoesNotWanderWhenItIsShutTwice) {
    ButtonElement& opener = BuildButton();
    auto& menu = Build([&](SceneObject& object) {
                     object.Add<PopupManager>().BackgroundImage = object.Get<Image>();
                     auto& element = object.Add<DropdownMenuElement>();
                     element.DropdownButton = &opener;
                     element.ButtonsContainer = AddPart<Button>(object, {0, 50}).Owner().Get<AnchoredRect>();
                     element.ChangeAmount = {0, -300};
                 }).Require<DropdownMenuElement>();
    menu.OnClick();
    RunSeconds(1);
    // Opening adds the change to the resting place: 50 - 300 = -250.
    EXPECT_EQ(menu.ButtonsContainer->AnchoredPosition(), Vec2(0, -250));
    for (int time = 0; time < 2; ++time) {
        // The second closing starts from the resting place. Moving back by 300 once more would
        // leave the menu at 350 instead of 50.
        menu.AnimateSettings(false);
        RunSeconds(1);
    }
    EXPECT_EQ(menu.ButtonsContainer->AnchoredPosition(), Vec2(0, 50));
    EXPECT_TRUE(opener.Enabled());
}

} // namespace
