/*
 * Starts the framework before any object exists, then builds stage, views and systems, in that
 * order because the controller uses the first two.
 */
#include "content/GameScene.h"

#include "content/GameSystems.h"
#include "content/MatchStage.h"
#include "content/ui/UiRoot.h"
#include "engine/scene/Scene.h"
#include "match/GameBaseController.h"

namespace Game::GameScene {

using namespace Engine;

void Build() {
    Orvanta::GameBaseController::StartFramework();
    Scene::Build("Game", nullptr, [](SceneObject& root) {
        MatchStage::AddTo(root);
        UiRoot::Build(root);
        GameSystems::AddTo(root);
    });
}

} // namespace Game::GameScene
