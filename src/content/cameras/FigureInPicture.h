#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

namespace Game {

/// Of the picture's half-width and half-height, kept clear around the figure that play follows: the banner and the
/// clock cover the picture's edges.
inline constexpr float PlayMargin = 0.2f;
/// Of the picture's half-height below its top edge, kept free above that figure where the ball would draw the camera
/// back: far up the pitch he would be small at the top of the picture, so the ball is left to the pointer at the
/// screen's edge.
inline constexpr float PlayHeadroom = 0.7f;

/// The box in the world that holds the figure of `character` as it is drawn now, in its pose, lean and hat; none
/// while it shows no body.
std::optional<Engine::Bounds> DrawnFigureBounds(const Engine::SceneObject& character);

/// The points in the world that bound the whole figure of `character` as a camera turned to `view` sees it, which
/// never rolls: the corners of the box that holds it as drawn, or without a body those of the upright cylinder about
/// its feet that holds a figure across the picture and along the ground.
std::vector<Engine::Vec3> FigureOutline(const Engine::SceneObject& character, Engine::Quat view);

/// How far towards the edges of the picture of `camera`, as its projection stands now, the outline of `character`
/// reaches, in shares of the picture's half-width and half-height: 1 at an edge, more beyond it, and infinite where
/// some of it is behind the eye.
float FigureReachInPicture(const Engine::Camera& camera, const Engine::SceneObject& character);

} // namespace Game
