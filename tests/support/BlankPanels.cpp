/*
 * Builds the game scene without a network and registers an inactive, blank panel with the
 * navigation under each given name.
 */
#include "support/BlankPanels.h"

#include "content/GameScene.h"
#include "engine/device/Service.h"
#include "engine/scene/SceneObject.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/PanelView.h"

using namespace Engine;
using namespace Orvanta;

namespace {

struct BlankPanel : PanelView {
    void Close() override {
        PanelView::Close();
        OnClosed();
    }
};

} // namespace

void BuildSceneWithBlankPanels(std::initializer_list<const char*> panels) {
    // Installed ahead of the build, so that the scene's objects find no network from their start.
    InstallService<Network, NoNetwork>();
    Game::GameScene::Build();
    for (const char* type : panels) {
        SceneObject& object = Nav::Panel()->Owner().AddChild(type);
        object.SetActive(false);
        Nav::Panel()->Definitions().Set(type, &object.Add<BlankPanel>());
    }
}
