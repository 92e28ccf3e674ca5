#pragma once

#include <memory>

namespace Engine {
class SceneObject;
class SpriteRenderer;
struct Sprite;
} // namespace Engine

namespace Game {

/// The display at the feet of the character that the player steers, for its behaviour to be wired to.
struct IndicatorArt {
    Engine::SpriteRenderer& FillBar;
    Engine::SceneObject& ArrowHolder; ///< Is moved in x and y, and points along its own +y.
    Engine::SpriteRenderer& Arrow;
    Engine::SpriteRenderer& ArrowShadow;
    std::shared_ptr<Engine::Sprite> LongArrow;
    std::shared_ptr<Engine::Sprite> ShortArrow;

    /// Builds the display in the x and y of `root`, and tilts `root` so that it lies on the ground.
    static IndicatorArt AddTo(Engine::SceneObject& root);
};

} // namespace Game
