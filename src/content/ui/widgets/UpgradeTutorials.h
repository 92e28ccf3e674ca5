#pragma once

namespace Engine {
class SceneObject;
}

namespace Game {

/// The layer of the upgrade tutorials, under the popups, with the controller that runs them.
void AddUpgradeTutorials(Engine::SceneObject& ui);

} // namespace Game
