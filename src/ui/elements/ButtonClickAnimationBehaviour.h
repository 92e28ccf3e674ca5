#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "ui/elements/ButtonElement.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Game {

/// Pushes a button's image down while it is pressed. Every press plays both ways in full.
class ButtonClickAnimationBehaviour : public Engine::Component {
public:
    enum class ButtonAnimationState { Idle, AnimatingDown, Down, AnimatingUp };

    Engine::Ref<ButtonElement> Button;      ///< The object's own unless set.
    Engine::Ref<Engine::Image> ButtonImage; ///< Likewise.
    Engine::Vec2 Movement;                  ///< Layout units.
    Engine::Color DefaultColor;
    Engine::Color PressedColor;
    bool HasShadow = false;
    Engine::Ref<Engine::AnchoredRect> ShadowImage;
    Engine::Vec2 ShadowMovement;

    ButtonAnimationState State() const { return _state; }

    /// Makes `main` the colour at rest and when pressed.
    void OnButtonColorSet(Engine::Color main, Engine::Color shadow);

protected:
    void OnCreate() override;
    virtual void DownAnimation();
    virtual void UpAnimation();
    virtual void OnDown(const Engine::PointerRecord& pointer);
    virtual void OnUp(const Engine::PointerRecord& pointer);

private:
    /// `direction` is 1 for down and -1 for up.
    Engine::Tween Push(float direction, Engine::Color color);

    ButtonAnimationState _state = ButtonAnimationState::Idle;
    Engine::Tween _downTweener;
};

} // namespace Game
