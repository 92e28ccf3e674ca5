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
            auto& views = root.Add<GameBaseUiController>();
            views.LoadingOverlay = &Hidden<OverlayView>(root);
            views.UpdateRequiredPopup = &Hidden<PlainPopup>(root);
        });
    }

    template <class T>
    static T& Hidden(SceneObject& parent) {
        SceneObject& object = parent.AddChild("View");
        object.SetActive(false);
        object.Add<AnchoredRect>();
        return object.Add<T>();
    }

    bool IsAskedToUpdate(const char* gameSettings) {
        Start({{"gameSettings", gameSettings}});
        RunSeconds(1);
        return Nav::Popup()->ExistsInQueue("UpdateRequiredPopup") ||
               Nav::Popup()->CompareActiveContentType("UpdateRequiredPopup");
    }
};

TEST_F(StartUpViewsTest, OnlyASlowFirstHandshakeShowsTheLoadingOverlay) {
    ExpectSilence();
    _server.On("/tracker/initialize", Reply::Silence());
    Launch();
    const auto isShown = [] { return Nav::Overlay()->CompareActiveContentType("LoadingOverlay"); };
    EXPECT_FALSE(RunUntil(isShown, 1.9));
    EXPECT_TRUE(RunUntil(isShown, 0.3));
    RunSeconds(3.3);
    EXPECT_FALSE(RunUntil(isShown, 15));
}

TEST_F(StartUpViewsTest, AClientBelowTheMinimumVersionIsAskedToUpdate) {
    EXPECT_TRUE(IsAskedToUpdate(R"({"minClientVersion":1.1})"));
}

TEST_F(StartUpViewsTest, AClientAtTheMinimumVersionIsNot) {
    EXPECT_FALSE(IsAskedToUpdate(R"({"minClientVersion":1.0})"));
}

} // namespace
