#pragma once

#include "engine/core/Bounds.h"

#include <optional>

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

namespace Game {

/// The box in the world that holds the figure of `character` as it is drawn now, in its pose, lean and hat; none
/// while it shows no body.
std::optional<Engine::Bounds> DrawnFigureBounds(const Engine::SceneObject& character);

/// How far towards the edges of the picture of `camera`, as its projection stands now, the whole figure of `character`
/// reaches (the box that holds it as drawn, or without a body the upright cylinder about its feet that holds a figure),
/// in shares of the picture's half-width and
/// half-height: 1 at an edge, more beyond it, and infinite where some of it is behind the eye.
float FigureReachInPicture(const Engine::Camera& camera, const Engine::SceneObject& character);

} // namespace Game
