#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Game {

/// Rolls the waiting one of two items into view, while the one in view rolls on and then goes back to wait.
template <class T>
class SwapAnimationBehaviour : public Engine::Component {
public:
    Engine::Ref<T> PrimaryElement;   ///< In view.
    Engine::Ref<T> SecondaryElement; ///< Waiting.

    /// Of the last run's time, the share after which the item coming in first stands in its place, before it
    /// overshoots and settles back.
    static constexpr float LastRunArrival = 0.37f;

    /// The last run of a series overshoots.
    void Run(float duration, std::function<void()> onComplete, bool isLast) {
        const Engine::Ease ease = isLast ? Engine::Ease::OutBack : Engine::Ease::Linear;
        const Engine::Vec2 beyond = _primaryInitialPosition + (_primaryInitialPosition - _secondaryInitialPosition);
        Engine::Tween::LocalMove(PrimaryElement->Owner(), {beyond, 0}, duration).WithEase(ease);
        Engine::Tween::LocalMove(SecondaryElement->Owner(), {_primaryInitialPosition, 0}, duration)
            .WithEase(ease)
            .OnComplete(Engine::WhileAlive(this, [this, onComplete = std::move(onComplete)] {
                PrimaryElement->Owner().SetLocalPosition({_secondaryInitialPosition, 0});
                std::swap(PrimaryElement, SecondaryElement);
                if (onComplete)
                    onComplete();
            }));
    }

protected:
    void OnCreate() override {
        _primaryInitialPosition = PrimaryElement->Owner().LocalPosition();
        _secondaryInitialPosition = SecondaryElement->Owner().LocalPosition();
    }

private:
    Engine::Vec2 _primaryInitialPosition;
    Engine::Vec2 _secondaryInitialPosition;
};

using SwapImageAnimationBehaviour = SwapAnimationBehaviour<Engine::Image>;
using SwapTextAnimationBehaviour = SwapAnimationBehaviour<Engine::Label>;

} // namespace Game
