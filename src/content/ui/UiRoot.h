#pragma once

namespace Engine {
class SceneObject;
}

namespace Game::UiRoot {

/// Adds the canvases with the navigation's managers, every view's definition and the languages. `parent` must not be
/// active yet.
void Build(Engine::SceneObject& parent);

} // namespace Game::UiRoot
