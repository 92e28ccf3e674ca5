#pragma once

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Game::BoidsSetup {

/// Adds the flocking bots' controller, with the formations of assets/tuning/boids.json and the built-in tuning.
void AddTo(Engine::SceneObject& stage);

} // namespace Game::BoidsSetup
