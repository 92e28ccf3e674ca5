#pragma once

namespace Engine {
class SceneObject;
class SunLight;
} // namespace Engine

/// How the scene is seen and lit.
namespace Game::SceneCameras {

/// Adds the game's camera with its `CameraController` and all virtual cameras.
void AddCameras(Engine::SceneObject& scene);

Engine::SunLight& AddSun(Engine::SceneObject& scene);

} // namespace Game::SceneCameras
