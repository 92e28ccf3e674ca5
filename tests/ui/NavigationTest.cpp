/*
 * Drives the panel, popup and overlay managers through Nav, over a scene of hidden demo views, and
 * checks in which order views open and close. The managers' Opened and Closed events write to one
 * shared trace, so a single string shows how their steps interleave. A test acts, lets simulated
 * time run with Settle and compares what it returns, which also empties the trace for the next
 * step. The fixture opens Menu and settles before the test body, so a body starts with Menu in
 * place and an empty trace. The last two tests check the popup records alone and need no scene.
 */
#include "engine/device/QuitRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/UiTest.h"
#include "ui/navigation/AsyncPopupView.h"
#include "ui/navigation/GameRewardPopupParams.h"
#include "ui/navigation/GeneralInformationPopupParams.h"
#include "ui/navigation/LootboxPopupParams.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/PanelQueueController.h"
#include "ui/navigation/ScreenBlockController.h"
#include "ui/navigation/demo/MyAsyncPopup.h"
#include "ui/navigation/demo/MyOverlay.h"
#include "ui/navigation/demo/MyPanel.h"
#include "ui/navigation/demo/MyPopup.h"

using namespace Engine;
using namespace Orvanta;
using namespace Orvanta::Demo;

namespace {

// Puts both gates of an asynchronous popup in the test's hands: whether it may open at all, and
// when its content is done. Nothing here resets them, so a value set by a test holds for later
// openings too.
class SlowPopup : public AsyncPopupView {
public:
    bool Allowed = true;
    bool Ready = false;

private:
    bool CheckRequiredConditions(const AsyncPopupParams*) override { return Allowed; }
    Routine InitializeContent() override {
        // The coroutine stays suspended here while Ready is false, which is how a test keeps the
        // popup loading for as long as it likes.
        co_await Until([this] { return Ready; });
    }
};

class NavigationTest : public UiTest {
protected:
    NavigationTest() {
        Scene::Build("Navigation", &Root, [this](SceneObject& root) {
            auto& panels = root.Add<PanelManager>();
            auto& popups = root.Add<PopupManager>();
            auto& overlays = root.Add<OverlayManager>();
            panels.FadeInOutBackgroundImage = &Hidden<Image>(root);
            popups.BackgroundImage = &Hidden<Image>(root);
            popups.PopupRaycastBlocker = &Hidden<Image>(root).Owner();
            overlays.BackgroundImage = &Hidden<Image>(root);
            // The overlay background starts with a known tint, so a test can tell whether the
            // manager puts it back.
            overlays.BackgroundImage->SetTint(Dim);
            for (const char* name : {"Menu", "Shop", "Match"})
                panels.AddDefinition(name, &Hidden<MyPanel>(root));
            for (const char* name : {"A", "B", "C"})
                popups.AddDefinition(name, &Hidden<MyPopup>(root));
            // Unlike A, B and C this popup has a close button, and the back button treats the two
            // kinds differently.
            auto& closable = Hidden<MyPopup>(root);
            closable.CloseButton = &AddSurface(closable.Owner(), "Close", {}, {50, 50}).Add<Button>();
            popups.AddDefinition("Closable", &closable);
            popups.AddDefinition("Slow", &Hidden<SlowPopup>(root));
            auto& waiting = Hidden<MyAsyncPopup>(root);
            waiting.CloseButton = &AddSurface(waiting.Owner(), "Close", {}, {50, 50}).Add<Button>();
            popups.AddDefinition("Waiting", &waiting);
            for (const char* name : {"LoadingOverlay", "Notice"})
                overlays.AddDefinition(name, &Hidden<MyOverlay>(root));
            // Subscribing through the common base class puts the events of all three managers into
            // the same string, in the order they happen.
            for (ContentManagerBase* manager : root.GetAllInChildren<ContentManagerBase>()) {
                manager->Opened.Subscribe([this](const std::string& type) { _trace += "+" + type; });
                manager->Closed.Subscribe([this](const std::string& type) { _trace += "-" + type; });
            }
            auto& nav = root.Add<Nav>();
            // Back leads from other panels to Menu, and a panel listed in PanelsWithoutBack
            // ignores it.
            nav.HomePanels = {{"Menu"}};
            nav.PanelsWithoutBack = {{"Match"}};
            nav.HomeParams = [] { return PanelParams("Menu"); };
        });
        Nav::Panel()->Open("Menu");
        // The result is dropped on purpose: it takes "+Menu" out of the trace before the test
        // begins.
        Settle();
    }

    template <class T>
    static T& Hidden(SceneObject& parent) {
        // The object is switched off before its component is added, so a view is never active
        // until a manager opens it. The scene owns it; the reference is only borrowed.
        SceneObject& object = AddRect(parent, "View", {}, {100, 100});
        object.SetActive(false);
        return object.Add<T>();
    }

    /// What has opened (+) and closed (-) since the last call, once all animations are over.
    std::string Settle() {
        // The time must exceed the longest animation and the one-second time-out used below, or a
        // trace would be cut off halfway.
        RunSeconds(1.5);
        return std::exchange(_trace, "");
    }

    // Closing one popup lets the next waiting one open during Settle, so the loop walks through
    // the whole queue. It stops when no popup is active after settling, which is also the case
    // when the remaining ones are held back by the panel.
    std::string CloseAllPopups() {
        std::string trace = Settle();
        while (Nav::Popup()->ActiveView()) {
            Nav::Popup()->Close();
            trace += Settle();
        }
        return trace;
    }

    static bool IsScreenFree() {
        return !Nav::Popup()->PopupRaycastBlocker->ActiveSelf() &&
               !Nav::Popup()->BackgroundImage->Owner().ActiveSelf() &&
               !Nav::Overlay()->BackgroundImage->Owner().ActiveSelf();
    }

    static constexpr Color Dim = Colors::Black.WithAlpha(0.8f);

    std::string _trace;
};

TEST_F(NavigationTest, APanelChangeClosesAtOnceAndOpensAStepLater) {
    // Neither the panel already shown nor an undefined name starts a change: the trace below
    // begins with "-Menu" from the later call alone. A plain Open is refused while another panel
    // is open.
    Nav::Panel()->ChangePanel("Menu");
    Nav::Panel()->ChangePanel("Undefined");
    EXPECT_FALSE(Nav::Panel()->Open("Shop"));
    EXPECT_TRUE(Nav::Popup()->ShouldOpenPopup);

    Nav::Panel()->ChangePanel("Shop");
    // Reading the trace directly does not empty it, so "-Menu" appears again in the settled
    // string. Popups are held back from the close until the new panel is open.
    EXPECT_EQ(_trace, "-Menu");
    EXPECT_FALSE(Nav::Popup()->ShouldOpenPopup);
    EXPECT_EQ(Settle(), "-Menu+Shop");
    EXPECT_TRUE(Nav::Popup()->ShouldOpenPopup);
}

TEST_F(NavigationTest, EveryTransitionEndsWithTheNewPanelInPlaceAndTheCoverGone) {
    using enum PanelTransitionType;
    const char* next = "Shop";
    const char* previous = "Menu";
    // Each animated transition runs twice, so it is seen going to Shop and back to Menu. The
    // Crossfade after the slides would show an offset or a cover left behind by them.
    for (const PanelTransitionType transition : {Crossfade, Crossfade, Slide, Slide, Crossfade, None}) {
        Nav::Panel()->ChangePanel(next, NavigationType::Queue, transition);
        EXPECT_EQ(Settle(), std::string("-") + previous + "+" + next);
        EXPECT_FALSE(Nav::Panel()->FadeInOutBackgroundImage->Owner().ActiveSelf());
        EXPECT_EQ(Nav::Panel()->ActiveView()->Owner().LocalPosition().y, 0);
        std::swap(next, previous);
    }
}

TEST_F(NavigationTest, PopupsOpenInTurnAndLastFirstWhenTheyWereHeldBack) {
    Nav::Popup()->Register("A");
    Nav::Popup()->Register("Undefined");
    Nav::Popup()->Register("B");
    Nav::Popup()->Register("C", NavigationType::Stack);
    // C was stacked and goes ahead of A and B, which keep their order. The undefined name leaves
    // no trace and does not stall the queue.
    EXPECT_EQ(CloseAllPopups(), "+C-C+A-A+B-B");

    Nav::Panel()->ChangePanel("Shop");
    Nav::Popup()->Register("Undefined");
    Nav::Popup()->Register("A");
    Nav::Popup()->Register("B");
    // These were registered while the panel was changing. They come out last first, B before A,
    // once Shop has opened.
    EXPECT_EQ(CloseAllPopups(), "-Menu+Shop+B-B+A-A");
    EXPECT_TRUE(IsScreenFree());
}

TEST_F(NavigationTest, APanelsAllowListHoldsAPopupUntilTheNextPanelUnlessItIsForced) {
    // The entry works as a list of the popups allowed over Menu; being empty, it lets none
    // through. Shop has no entry and so holds nothing back.
    Nav::Popup()->PanelBlackListDictionary.Add("Menu", {});
    Nav::Popup()->NoDuplicateList = {{"A"}};
    Nav::Popup()->Register("A");
    // The second A is dropped because A is in NoDuplicateList, so the final trace has one "+A-A"
    // only.
    Nav::Popup()->Register("A");
    EXPECT_EQ(Settle(), "");
    // The last argument forces B past the panel's list, while A goes on waiting behind it.
    Nav::Popup()->Register(PopupParams("B", NavigationType::Queue, {}, true));
    EXPECT_EQ(CloseAllPopups(), "+B-B");
    EXPECT_TRUE(IsScreenFree());
    Nav::Panel()->ChangePanel("Shop");
    EXPECT_EQ(CloseAllPopups(), "-Menu+Shop+A-A");
}

TEST_F(NavigationTest, AViewReportsItsCloseOnceHoweverItIsClosed) {
    int closes = 0;
    PopupParams popup("A");
    OverlayParams overlay("Notice");
    // Both views count into the same variable, so the total of 2 below means one report from A and
    // one from the first Notice.
    popup.CloseCallback = overlay.CloseCallback = [&](bool) { ++closes; };
    const Ref<ContentBase> replaced = Nav::Popup()->Open(popup);
    Nav::Overlay()->Open(overlay);
    Settle();

    // An overlay asked for by its bare name does not push out the one that is open.
    EXPECT_FALSE(Nav::Overlay()->Open("LoadingOverlay"));
    Nav::Overlay()->Close();
    // The second Close meets a view that is already closing and must not report again. Reopening
    // Notice straight after checks that the end of the old closing does not hide the new view.
    Nav::Overlay()->Close();
    Nav::Overlay()->Open(overlay);
    Nav::Popup()->Open("B", NavigationType::Stack);
    // The replaced popup is gone at once, without waiting for B to open.
    EXPECT_FALSE(replaced->Owner().ActiveSelf());
    EXPECT_EQ(Settle(), "-Notice-A+Notice+B");
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(Nav::Overlay()->ActiveView()->Owner().ActiveSelf());
}

TEST_F(NavigationTest, AnAsynchronousPopupShowsOnlyWhenItsContentIsReadyInTime) {
    SlowPopup& slow = *Nav::Popup()->GetDefinition<SlowPopup>();
    slow.Allowed = false;
    Nav::Popup()->Register("Slow");
    // A refused popup reports its close without having opened, and the loading overlay does not
    // appear for it.
    EXPECT_EQ(Settle(), "-Slow");

    slow.Allowed = true;
    // The time-out of one second falls within the 1.5 seconds of Settle, so loading starts and is
    // given up in one trace.
    Nav::Popup()->Register(AsyncPopupParams("Slow", 1, true, ""));
    EXPECT_EQ(Settle(), "+LoadingOverlay-LoadingOverlay-Slow");
    EXPECT_TRUE(IsScreenFree());

    Nav::Popup()->Register("Slow");
    EXPECT_EQ(Settle(), "+LoadingOverlay");
    slow.Ready = true;
    // The loading overlay closes before the popup opens, so the two are not shown together.
    EXPECT_EQ(CloseAllPopups(), "-LoadingOverlay+Slow-Slow");
}

TEST_F(NavigationTest, AnAsynchronousPopupWithoutTimeOutWaitsUntilItIsClosed) {
    Nav::Popup()->Register("Waiting");
    RunSeconds(10);
    EXPECT_EQ(Settle(), "+LoadingOverlay");
    // While the content is loading the close button has no effect; only Close ends the wait.
    Nav::Popup()->CloseButtonClicked();
    EXPECT_EQ(Settle(), "");
    Nav::Popup()->Close();
    EXPECT_EQ(Settle(), "-LoadingOverlay-Waiting");
    EXPECT_TRUE(IsScreenFree());
}

TEST_F(NavigationTest, AnAsynchronousPopupLeavesSomeoneElsesOverlayAlone) {
    Nav::Popup()->Register("Slow");
    Settle();
    // Notice takes the place of the loading overlay. When the content is ready, the trace has no
    // "-Notice", so the popup closes only an overlay of its own.
    Nav::Overlay()->Open(OverlayParams("Notice"));
    Settle();
    Nav::Popup()->GetDefinition<SlowPopup>()->Ready = true;
    EXPECT_EQ(Settle(), "+Slow");
}

TEST_F(NavigationTest, CallbacksFollowTheManagersEventsAndOnlyTheLastActionAfterACloseRuns) {
    PopupParams popup("A");
    popup.OpenCallback = [this] { _trace += "(opened)"; };
    popup.CloseCallback = [this](bool isSuccess) { _trace += isSuccess ? "(done)" : "(failed)"; };
    Nav::Popup()->Open(popup);
    EXPECT_EQ(Settle(), "+A(opened)");

    Nav::Popup()->ActiveView()->IsSuccess = true;
    // Both actions wait for the same close, and the later one replaces the earlier. Nothing runs
    // until time passes.
    Nav::Popup()->CloseAndDo([this] { _trace += "first"; });
    Nav::Popup()->CloseAndDo([this] { _trace += "second"; });
    EXPECT_EQ(_trace, "");
    EXPECT_EQ(Settle(), "-A(done)second");

    bool ranAtOnce = false;
    // With no popup open there is no close to wait for, so the action runs inside the call.
    Nav::Popup()->CloseAndDo([&] { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce);
}

TEST_F(NavigationTest, AnOverlayThatDoesNotDimStillCoversAndTheDimComesBackAfterIt) {
    Image& background = *Nav::Overlay()->BackgroundImage;
    Nav::Overlay()->Open(OverlayParams("Notice", false, false));
    EXPECT_TRUE(background.Owner().ActiveSelf());
    // The image stays active with an alpha of 0, so it still covers the screen but cannot be seen.
    EXPECT_EQ(background.Tint().A, 0);

    Nav::Overlay()->Open(OverlayParams("LoadingOverlay"));
    EXPECT_EQ(background.Tint(), Dim);
    Settle();
    Nav::Overlay()->Close();
    Settle();
    EXPECT_FALSE(background.Owner().ActiveSelf());
    EXPECT_EQ(background.Tint(), Dim);
}

TEST_F(NavigationTest, TheQueueHandsOnWhenAPanelClosesItself) {
    auto& queue = Game::PanelQueueController::Instance();
    queue.Stopped.Subscribe([this] { _trace += "."; });
    queue.Register(PanelParams("Match"));
    // Shop is registered second but stacked, so the queue opens it first. After Match nothing is
    // left, and the queue's stop adds the dot to the trace.
    queue.Register(PanelParams("Shop", NavigationType::Stack));
    queue.Start();
    EXPECT_EQ(Settle(), "-Menu+Shop");
    Nav::Panel()->ActivePanelView()->ClosePanel();
    EXPECT_EQ(Settle(), "-Shop+Match.");
}

TEST_F(NavigationTest, BackLeadsHomeExceptFromAMatchAndQuitsOnASecondPress) {
    Nav::Panel()->ChangePanel("Match");
    Settle();
    // Match ignores the press. Had it led home, the trace below would hold a Menu between Match
    // and Shop.
    Nav::HandleEscapeButton();
    Nav::Panel()->ChangePanel("Shop");
    EXPECT_EQ(Settle(), "-Match+Shop");
    Nav::HandleEscapeButton();
    EXPECT_EQ(Settle(), "-Shop+Menu");

    // A popup goes too when it has a close button, and the panel changes either way.
    Nav::Panel()->ChangePanel("Shop");
    Nav::Popup()->Register("Closable");
    EXPECT_EQ(Settle(), "-Menu+Shop+Closable");
    Nav::HandleEscapeButton();
    EXPECT_EQ(Settle(), "-Shop+Menu-Closable");
    Nav::Popup()->Open("A", NavigationType::Queue);
    // A has no close button, so the press leaves both the popup and Menu as they are.
    Nav::HandleEscapeButton();
    EXPECT_EQ(Settle(), "+A");
    Nav::Popup()->Close();
    Settle();

    Nav::HandleEscapeButton();
    // After 1.1 seconds the first press has lapsed, so the second counts as a new first one and
    // only the third, right after it, quits.
    RunSeconds(1.1);
    Nav::HandleEscapeButton();
    EXPECT_FALSE(QuitRequest::IsMade());
    Nav::HandleEscapeButton();
    EXPECT_TRUE(QuitRequest::IsMade());
}

TEST_F(NavigationTest, AScreenBlockEndsWithTheFirstOfItsEvents) {
    using enum Game::ScreenBlockType;
    auto& block = Root.Add<Game::ScreenBlockController>();
    block.BlockingImage = &Hidden<Image>(Root);
    block.BlockScreen(UntilPanelOpen | UntilPopupOpen);
    // An overlay is not among the two events, so the block must outlast it.
    Nav::Overlay()->Open("Notice");
    Settle();
    EXPECT_TRUE(block.BlockingImage->Enabled());
    Nav::Popup()->Register("A");
    Settle();
    EXPECT_FALSE(block.BlockingImage->Enabled());
    // One subscriber is left on the panels, the fixture's trace: the block has let go of the panel
    // event too, although a popup ended it.
    EXPECT_EQ(Nav::Panel()->Opened.Count(), 1);
}

TEST(PopupRecordsTest, AnInformationPopupHasAtMostThreeButtons) {
    using Game::GeneralInformationPopupParams;
    EXPECT_EQ(
        GeneralInformationPopupParams("", nullptr, true, std::vector<Game::CustomizableButtonParams>(3)).Buttons.size(),
        3);
    EXPECT_THROW(GeneralInformationPopupParams("", nullptr, true, std::vector<Game::CustomizableButtonParams>(4)),
                 std::out_of_range);
}

TEST(PopupRecordsTest, ARecordIsThePopupOfItsTypeWhateverItsClassOrData) {
    StackQueue<SharedPopupParams> waiting;
    waiting.Enqueue(Game::GameRewardPopupParams(RewardData{1, 7}));
    // The lookup compares the content type alone: another class with other reward data still
    // matches, while a lootbox does not.
    EXPECT_TRUE(waiting.CheckIfExists(OrvRewardPopupParams(RewardData{0, 0})));
    EXPECT_FALSE(waiting.CheckIfExists(Game::LootboxPopupParams(false, 1, nullptr)));

    PopupParams plain("A", NavigationType::Stack, {}, true, false);
    plain.CloseCallback = [](bool) {};
    const AsyncPopupParams wrapped(plain, AsyncPopupParams::NoTimeOut);
    // Wrapping a plain record keeps ForceShow but not the close callback, and it turns the
    // background on.
    EXPECT_FALSE(wrapped.CloseCallback);
    EXPECT_TRUE(wrapped.ShowBackgroundImage && wrapped.ShowLoadingOverlay && wrapped.ForceShow);
    EXPECT_EQ(wrapped.LoadingOverlayContentType, "LoadingOverlay");
}

} // namespace
