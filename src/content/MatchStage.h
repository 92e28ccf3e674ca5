#pragma once

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Game::MatchStage {

/// Adds what a match is played on and with: cameras, sun, the contact resolver and the scene controller, and the
/// preview body that views show.
void AddTo(Engine::SceneObject& scene);

} // namespace Game::MatchStage
