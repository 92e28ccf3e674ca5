/*
 * Runs the start-up against a test server and checks which views it opens by itself: a loading
 * overlay when the first handshake drags on, and an update popup when the client's version is too
 * low. The fixture builds the managers with their views hidden. Tests then ask the overlay or
 * popup manager which content is active or queued.
 */
#include "match/GameBaseController.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "match/GameBaseUiController.h"
#include "support/BackendTest.h"

using namespace Engine;
using namespace Orvanta;

namespace {

class PlainPopup : public PopupView {};

/// The views that the start-up itself may open.
class StartUpViewsTest : public BackendTest {
protected:
    StartUpViewsTest() {
        Scene::Build("Ui", nullptr, [](SceneObject& root) {
            root.Add<Canvas>();
            root.Add<PanelManager>().FadeInOutBackgroundImage = &Hidden<Image>(root);
            root.Add<OverlayManager>().BackgroundImage = &Hidden<Image>(root);
            auto& popups = root.Add<PopupManager>();
            popups.BackgroundImage = &Hidden<Image>(root);
            popups.PopupRaycastBlocker = &Hidden<Image>(root).Owner();
            popups.AddDefinition("ShownPopup", &Hidden<PlainPopup>(root));
            popups.AddDefinition("WaitingPopup", &Hidden<PlainPopup>(root));
            auto& views = root.Add<GameBaseUiController>();
            views.LoadingOverlay = &Hidden<OverlayView>(root);
            views.UpdateRequiredPopup = &Hidden<PlainPopup>(root);
        });
    }

    template <class T>
    static T& Hidden(SceneObject& parent) {
        // The object is switched off before its components go on, so they join it while it is
        // inactive. The scene owns the result.
        SceneObject& object = parent.AddChild("View");
        object.SetActive(false);
        object.Add<AnchoredRect>();
        return object.Add<T>();
    }

    /// Whether the update popup goes before one that was waiting already, once the shown one has closed.
    bool IsAskedToUpdateFirst(const char* gameSettings) {
        GameBaseController::StartFramework(); // as the game does before anything reads the configuration
        Nav::Popup()->Open("ShownPopup", NavigationType::Queue);
        // Registering queues this popup behind the shown one without opening it. Once the shown
        // one closes, the front of the queue becomes active, so the answer is false if the waiting
        // popup kept its turn.
        Nav::Popup()->Register("WaitingPopup");
        Start({{"gameSettings", gameSettings}});
        RunSeconds(1);
        Nav::Popup()->CloseNow();
        RunSeconds(0.1);
        return Nav::Popup()->CompareActiveContentType("UpdateRequiredPopup");
    }
};

TEST_F(StartUpViewsTest, OnlyASlowFirstHandshakeShowsTheLoadingOverlay) {
    ExpectSilence();
    _server.On("/tracker/initialize", Reply::Silence());
    Launch();
    const auto isShown = [] { return Nav::Overlay()->CompareActiveContentType("LoadingOverlay"); };
    // The overlay must appear between 1.9 and 2.2 seconds after launch. Some 3.3 seconds later it
    // has to be gone, and it must not return within 15 more, though the server still gives no
    // answer.
    EXPECT_FALSE(RunUntil(isShown, 1.9));
    EXPECT_TRUE(RunUntil(isShown, 0.3));
    RunSeconds(3.3);
    EXPECT_FALSE(RunUntil(isShown, 15));
}

TEST_F(StartUpViewsTest, AClientBelowTheMinimumVersionIsAskedToUpdateBeforeAnythingElse) {
    EXPECT_TRUE(IsAskedToUpdateFirst(R"({"minClientVersion":1.1})"));
    EXPECT_TRUE(Nav::Popup()->ExistsInQueue("WaitingPopup"));
}

TEST_F(StartUpViewsTest, AClientAtTheMinimumVersionIsNot) {
    // The client counts as version 1.0, which is below 1.1 but not below an equal minimum.
    EXPECT_FALSE(IsAskedToUpdateFirst(R"({"minClientVersion":1.0})"));
    EXPECT_FALSE(Nav::Popup()->ExistsInQueue("UpdateRequiredPopup"));
}

} // namespace
