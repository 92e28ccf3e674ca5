#pragma once

namespace Engine {
class SceneObject;
}

namespace Game {

/// Puts a flag for each language on offer into the sprite folder, and adds the `LanguageController`.
void AddLanguages(Engine::SceneObject& object);

} // namespace Game
