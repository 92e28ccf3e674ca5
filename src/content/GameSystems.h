#pragma once

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Game::GameSystems {

/// Adds the catalogue, the shop, the bots' names and the game controller. Add them after the stage and the views, which
/// the controller uses as soon as it is created.
void AddTo(Engine::SceneObject& scene);

} // namespace Game::GameSystems
