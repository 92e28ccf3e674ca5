#include "characters/CharacterBehaviour.h"
#include "characters/input/DragHandler.h"
#include "content/characters/CharacterRig.h"
#include "content/ui/UiRoot.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/AnchoredRect.h"
#include "match/SceneController.h"
#include "progression/customization/CustomizationController.h"
#include "progression/customization/CustomizationPanelParams.h"
#include "support/MatchTest.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/PanelManager.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

/// The item shop's real layout over the stage, with the player's figure on the menu's spot.
class ShopCamerasTest : public EngineTest {
protected:
    ShopCamerasTest() {
        Scene::Build("Game", nullptr, [](SceneObject& root) {
            AddMatchStage(root);
            root.AddChild("Joystick").Add<DragHandler>();
            UiRoot::Build(root);
        });
        SceneController::Instance()->SetGameField(0);
        SceneController::Instance()->CreatePlayer();
        CustomizationController::Instance()->Initialize();
        RunFrames();
    }

    /// Where the tabs begin, in pixels from the bottom.
    static float TabsTop() {
        const SceneObject* tabs = Nav::Panel()->ActiveView()->Owner().FindDescendant("Tabs");
        return tabs ? tabs->Require<AnchoredRect>().WorldRect().Max.y : 0.0f;
    }
};

// On the stadiums' tab the figure stands whole on the pitch, between the tabs and the top of the screen, at every shape
// of screen tried; from higher up the panel cut through it, leaving its head over the tabs.
TEST_F(ShopCamerasTest, OnTheStadiumsTabTheFigureStandsWholeAboveTheTabs) {
    Nav::Panel()->Open(CustomizationPanelParams(CustomizationTypes::Stadium, 1.0f));
    RunSeconds(1);
    const SceneObject& figure = SceneController::Instance()->CustomizablePlayer->Owner();
    const SceneObject& head = *figure.FindDescendant(CharacterRig::Head);
    for (const IVec2& size :
         {IVec2(540, 960), IVec2(540, 1000), IVec2(540, 1080), IVec2(540, 1170), IVec2(600, 1400), IVec2(720, 960)}) {
        Screen::SetSize(size);
        RunFrames();
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        const Camera& eye = *Camera::Main();
        const float top = (CharacterRig::HeadCentre + CharacterRig::HeadRadius) * figure.LocalScale().y;
        EXPECT_GT(eye.WorldToScreenPoint(figure.Position()).y, TabsTop()) << "the feet";
        EXPECT_LT(eye.WorldToScreenPoint(head.Position() + Math::Up * top).y, static_cast<float>(size.y)) << "the head";
    }
}

} // namespace
