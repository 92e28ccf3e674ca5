#include "content/GameScene.h"

#include "content/cameras/SceneCameras.h"
#include "engine/scene/Scene.h"
#include "match/GameBaseController.h"

namespace Game::GameScene {

using namespace Engine;

void Build() {
    Scene::Build("Game", nullptr, [](SceneObject& root) {
        root.AddChild("GameController").Add<Orvanta::GameBaseController>();
        SceneCameras::AddCameras(root);
        SceneCameras::AddSun(root);
    });
}

} // namespace Game::GameScene
