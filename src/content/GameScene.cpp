#include "content/GameScene.h"

#include "engine/scene/Scene.h"

namespace Game::GameScene {

using namespace Engine;

void Build() {
    Scene::Build("Game", nullptr, [](SceneObject& root) { root.AddChild("GameController"); });
}

} // namespace Game::GameScene
