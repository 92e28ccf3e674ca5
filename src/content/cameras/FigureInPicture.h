#pragma once

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

namespace Game {

/// How far towards the edges of the picture of `camera`, as its projection stands now, the whole figure of `character`
/// reaches (from its feet to its head, and as far out as it leans), in shares of the picture's half-width and
/// half-height: 1 at an edge, more beyond it, and infinite where some of it is behind the eye.
float FigureReachInPicture(const Engine::Camera& camera, const Engine::SceneObject& character);

} // namespace Game
