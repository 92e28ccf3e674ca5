#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class Camera;
class SpriteRenderer;
struct Sprite;
} // namespace Engine

namespace Game {

/// The part of `PlayerIndicator` that does not depend on the kind of character.
class PlayerIndicatorBase : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> FillBarImage;
    Engine::Ref<Engine::SpriteRenderer> ArrowImage;
    Engine::Ref<Engine::SpriteRenderer> ArrowShadowImage;
    std::shared_ptr<Engine::Sprite> ArrowBig;
    std::shared_ptr<Engine::Sprite> ArrowSmall;
    Engine::Ref<Engine::SceneObject> DirectionArrow; ///< The arrow's holder; may be none.

    float ArrowRadius() const { return _arrowRadius; }
    bool FullBar() const { return _fullBar; }

    void ToggleDirectionArrow(bool state);
    void UpdateArrowDirection();

    void OnLateUpdate() override;

protected:
    /// Picks the arrow and starts following.
    void Attach(Engine::Camera& gameCam);
    void SetFullBar(bool full);

    /// The charge to show, from 0 to 1.
    virtual float GetFillAmount() = 0;
    virtual Engine::Vec3 GetForward() const = 0;

private:
    Engine::Ref<Engine::Camera> _camera; ///< None until attached.
    Engine::Quat _initialRotation;       ///< Its tilt onto the ground.
    float _arrowRadius = 0.0f;
    bool _fullBar = false;
};

/// The display at the feet of the steered character: a ring that fills with the charge, and an arrow that shows its
/// way.
template <class TCharacter>
class PlayerIndicator : public PlayerIndicatorBase {
public:
    virtual void Initialize(Engine::Camera& gameCam, TCharacter& character) {
        _character = &character;
        Attach(gameCam);
    }

    Engine::Ref<TCharacter> Character() const { return _character; }

private:
    Engine::Ref<TCharacter> _character;
};

} // namespace Game
