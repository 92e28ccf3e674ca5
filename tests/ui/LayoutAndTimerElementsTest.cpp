/*
 * Checks elements that follow a clock or the language: a timer that locks a button and counts down
 * in a label, and a text element that lays its label out per language. Build shows each object
 * only after its fields are set. Language changes reach the labels through the game controller's
 * event or when a label is enabled again.
 */
#include "data/PlayerData.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "match/GameController.h"
#include "support/RemoteSettings.h"
#include "support/UiTest.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/TimerEnablerButtonBehaviour.h"
#include "ui/localisation/LocalizedTextElement.h"

using namespace Engine;
using namespace Game;

namespace {

/// Only relays the language's changes, which the labels follow.
class QuietGameController final : public GameController {
public:
    // Empty overrides keep GameController's own versions of these steps from running in the test.
    void OnCreate() override {}
    void OnStart() override {}
    void OnDestroy() override {}
};

class LayoutAndTimerElementsTest : public UiTest {
protected:
    LayoutAndTimerElementsTest() {
        // SwitchLanguage raises its event on GameController::Instance(), so a controller has to
        // exist before the first switch.
        Root.Add<QuietGameController>();
        // The language is set through a static call and could carry over from another test, so
        // each one starts from "en".
        Localization::SetLanguageCode("en");
    }

    /// Has `build` fill in an object before it comes to life.
    SceneObject& Build(const std::function<void(SceneObject&)>& build) {
        SceneObject& group = AddRect(Root, "Group", {}, {});
        group.SetActive(false);
        SceneObject& object = AddRect(group, "Element", {}, {300, 80});
        build(object);
        group.SetActive(true);
        RunFrames();
        return object;
    }

    // The code is set first, because listeners lay themselves out for the language that is current
    // when the event arrives.
    static void SwitchLanguage(const char* code) {
        Localization::SetLanguageCode(code);
        GameController::Instance()->LocalizationChanged.Raise();
    }
};

TEST_F(LayoutAndTimerElementsTest, ATimerKeepsItsButtonOffForTheServedHoursWhileItCountsDown) {
    UseRemoteSettings(R"({"shopTimerHours": "0.001"})"); // 3.6 seconds
    Ref<ButtonElement> button;
    Ref<Label> countdown;
    auto& timer = Build([&](SceneObject& object) {
                      button = &object.Add<ButtonElement>();
                      button->Container = &object;
                      countdown = &AddRect(object, "Countdown", {}, {200, 40}).Add<Label>();
                      auto& gate = object.Add<TimerEnablerButtonBehaviour>();
                      gate.Button = button;
                      gate.RemainingTimeText = countdown;
                      gate.TimerEndDateKey = "LastFreeDailyResetyDate";
                      gate.TimerDurationKey = "shopTimerHours";
                  }).Require<TimerEnablerButtonBehaviour>();

    EXPECT_FALSE(button->IsEnabled());
    // Part seconds are dropped: just under 3.6 shows as 3, and 1.5 seconds later about 2.1 shows
    // as 2.
    EXPECT_EQ(countdown->Text(), "00:00:03");
    RunSeconds(1.5);
    EXPECT_EQ(countdown->Text(), "00:00:02");
    EXPECT_FALSE(button->IsEnabled());

    // This makes 4 seconds in total, past the 3.6: the timer switches itself off, frees the button
    // and hides the text.
    RunSeconds(2.5);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_FALSE(countdown->Owner().ActiveSelf());

    // Another key on the button still counts after the countdown has given its own back.
    button->SetEnable(false, "Elsewhere");
    timer.SetEnabled(true);
    // Longer than another full countdown of 3.6 seconds, so by the end only the key "Elsewhere"
    // can be holding the button.
    RunSeconds(5);
    EXPECT_FALSE(button->IsEnabled());
}

TEST_F(LayoutAndTimerElementsTest, ALanguageChangesOnlyWhatItOverridesAndAnotherBringsTheDesignBack) {
    auto& label = Build([](SceneObject& object) {
                      auto& text = object.Add<Label>();
                      text.SetFontSize(40);
                      text.SetBestFitRange({20, 40});
                      text.SetTextAlignment(Alignment::MiddleLeft);
                      object.Require<AnchoredRect>().SetAnchoredPosition({10, 20});
                      auto& element = object.Add<LocalizedTextElement>();
                      // Fields not named here stay unset, which means the design's value holds for
                      // them.
                      element.LocalizationParameters.Add("ru", {.FontSize = 30});
                      element.LocalizationParameters.Add(
                          "ar", {.AnchoredPosition = Vec2(-10, 20), .Alignment = Alignment::MiddleRight});
                  }).Require<Label>();
    // Size and best-fit range are checked each time too, as neither language overrides them.
    const auto expect = [&label](int fontSize, Vec2 position, Alignment alignment) {
        EXPECT_EQ(label.FontSize(), fontSize);
        EXPECT_EQ(label.Owner().Require<AnchoredRect>().AnchoredPosition(), position);
        EXPECT_EQ(label.Owner().Require<AnchoredRect>().SizeDelta(), Vec2(300, 80));
        EXPECT_EQ(label.BestFitRange(), IVec2(20, 40));
        EXPECT_EQ(label.TextAlignment(), alignment);
    };

    SwitchLanguage("ru");
    expect(30, {10, 20}, Alignment::MiddleLeft);
    SwitchLanguage("ar");
    // Arabic sets no font size, so it goes back to the design's 40 and does not keep the 30 from
    // Russian.
    expect(40, {-10, 20}, Alignment::MiddleRight);
    SwitchLanguage("en");
    expect(40, {10, 20}, Alignment::MiddleLeft);

    // A label that was off while the language changed lays itself out when it comes back.
    label.Owner().SetActive(false);
    // Set without raising the event, so only the enabling that follows can bring in the new
    // layout.
    Localization::SetLanguageCode("ru");
    label.Owner().SetActive(true);
    expect(30, {10, 20}, Alignment::MiddleLeft);
}

// A layout asked for before the label was ever enabled reads the design then, and keeps what it does not override.
TEST_F(LayoutAndTimerElementsTest, ALayoutAppliedBeforeTheFirstEnablingKeepsTheDesign) {
    SceneObject& group = AddRect(Root, "Group", {}, {});
    group.SetActive(false);
    SceneObject& object = AddRect(group, "Element", {}, {300, 80});
    auto& label = object.Add<Label>();
    label.SetFontSize(40);
    auto& element = object.Add<LocalizedTextElement>();

    element.ApplyParameters({.FontSize = 30});
    EXPECT_EQ(label.FontSize(), 30);
    EXPECT_EQ(object.Require<AnchoredRect>().SizeDelta(), Vec2(300, 80));
    // Empty parameters override nothing and bring back the 40, so the design was read before the
    // 30 was applied.
    element.ApplyParameters({});
    EXPECT_EQ(label.FontSize(), 40);
}

} // namespace
