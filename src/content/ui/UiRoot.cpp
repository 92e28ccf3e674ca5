/*
 * Assembles the user interface below one "Ui" object: a touch surface, a canvas each for panels,
 * popups and overlays, a screen block and the back key's rules. The three managers come first,
 * because ViewRegistry keeps references to them and hands them the views' definitions. The
 * remaining parts are added to the same object afterwards.
 */
#include "content/ui/UiRoot.h"

#include "characters/input/DragHandler.h"
#include "content/ui/Languages.h"
#include "content/ui/ViewRegistry.h"
#include "content/ui/theme/Widgets.h"
#include "content/ui/widgets/UpgradeTutorials.h"
#include "engine/render/Camera.h"
#include "match/GameBaseUiController.h"
#include "match/GameController.h"
#include "screens/popups/UnsavedProgressNotice.h"
#include "ui/navigation/ScreenBlockController.h"

namespace Game::UiRoot {
using namespace Engine;
using namespace Orvanta;

namespace {

void AddTouchSurface(SceneObject& ui, Camera* camera) {
    const auto surface = AddCover(AddCanvas(ui, "TouchSurface", Theme::Order::TouchSurface), "Joystick");
    surface.Add<DragHandler>()->MainCamera = camera;
}

PanelManager& AddPanels(SceneObject& ui) {
    const auto manager = AddCanvas(ui, "Panels", Theme::Order::Panels).Add<PanelManager>();
    // Define looks for a child of this name under the manager's object when it builds a view, so
    // each of the three managers needs this group.
    AddGroup(manager, ViewRegistry::ViewsObjectName);
    manager->FadeInOutBackgroundImage = AddCover(manager, "Fade", Theme::Ink).Hidden();
    return *manager;
}

PopupManager& AddPopups(SceneObject& ui) {
    const auto manager = AddCanvas(ui, "Popups", Theme::Order::Popups).Add<PopupManager>();
    manager->PopupRaycastBlocker = AddCover(manager, "Blocker").Hidden();
    manager->BackgroundImage = AddCover(manager, "Dim", Theme::Dim).Hidden();
    AddGroup(manager, ViewRegistry::ViewsObjectName);

    // A second tap on the button that asks for one of these must not queue it again.
    manager->NoDuplicateList = {{"AlternativeNotEnoughCoinsPopup", "EnergyPopup", "LeaderboardPopup",
                                 "NotEnoughCoinsPopup", "PremiumShopPopup", "UpdateRequiredPopup"}};
    // Nothing interrupts play.
    manager->PanelBlackListDictionary = {{"InGamePanel", {}}, {"CoinRushPanel", {}}};
    return *manager;
}

OverlayManager& AddOverlays(SceneObject& ui) {
    const auto manager = AddCanvas(ui, "Overlays", Theme::Order::Overlays).Add<OverlayManager>();
    manager->BackgroundImage = AddCover(manager, "Dim", Theme::Dim).Hidden();
    AddGroup(manager, ViewRegistry::ViewsObjectName);
    return *manager;
}

void AddScreenBlock(SceneObject& ui) {
    const auto controller = AddCanvas(ui, "ScreenBlock", Theme::Order::ScreenBlock).Add<ScreenBlockController>();
    controller->BlockingImage = AddCover(controller, "Blocker");
    // Disables only the image, while its object stays as it is, unlike the covers above that start
    // out hidden.
    controller->BlockingImage->SetEnabled(false);
}

void AddBackKey(SceneObject& ui) {
    Nav& nav = ui.Add<Nav>();
    nav.HomePanels = {{"MainMenuPanel", "NewUpgradeSystemMainMenuPanel"}};
    nav.PanelsWithoutBack = {{"LoadingPanel", "InGamePanel", "GameOverPanel", "TapTimingGameOverPanel", "CoinRushPanel",
                              "CoinRushOverPanel", "LeaderboardProgressPanel"}};
    // A function rather than a value, so the parameters are worked out when they are asked for,
    // not while the interface is being built.
    nav.HomeParams = [] { return GameController::GetMainMenuPanelParams(0); };
}

} // namespace

void Build(SceneObject& parent) {
    SceneObject& ui = parent.AddChild("Ui");
    // The camera is looked up among the parent's children, so it has to be there before Build
    // runs.
    AddTouchSurface(ui, parent.GetInChildren<Camera>());
    // Braces evaluate from left to right, so the canvases are created in the order panels, popups,
    // overlays. The registry itself may go when Build returns: the definitions capture their
    // manager, not the registry.
    ViewRegistry views{AddPanels(ui), AddPopups(ui), AddOverlays(ui)};
    RegisterViews(views);
    // After the managers, which it registers its views with as it is created.
    AssignBaseViews(views, ui.AddChild("BaseViews").Add<GameBaseUiController>());
    AddUpgradeTutorials(ui);
    AddScreenBlock(ui);
    AddBackKey(ui);
    AddLanguages(ui);
    ui.Add<UnsavedProgressNotice>();
}

} // namespace Game::UiRoot
