#pragma once

#include "content/ball/BallPatterns.h"

#include <memory>

namespace Engine {
struct Material;
class Mesh;
class MeshRenderer;
class SceneObject;
} // namespace Engine

namespace Game {

/// What one kind of ball looks like.
struct BallLooks {
    /// Before the game scales the ball.
    static constexpr float Radius = 0.3f;

    BallLooks(BallPattern pattern, const BallColors& colors, const Engine::Color& trail);

    /// Adds the ball's one mesh renderer to `ball`.
    Engine::MeshRenderer& AddTo(Engine::SceneObject& ball) const;

    std::shared_ptr<Engine::Mesh> Shape;
    std::shared_ptr<Engine::Material> Surface;
    Engine::Color Trail;
};

} // namespace Game
