#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class SceneObject;
struct Sprite;
} // namespace Engine

namespace Game {
class SceneController;
}

/// The preview body that views dress and show, standing alone far from the pitch, with a camera for each view that
/// shows it. Only those cameras see its layer, so neither the body nor its shadow ever reaches the game's picture.
namespace Game::PreviewStudio {

/// Adds the body, its container and its cameras, and makes the body the scene controller's `PlayerModel`.
void AddTo(Engine::SceneObject& scene, SceneController& controller);

/// What the camera of that view draws, at its size in layout units; none for a view without a camera.
std::shared_ptr<Engine::Sprite> Picture(std::string_view contentType);

} // namespace Game::PreviewStudio
