#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class AnchoredRect;
} // namespace Engine

namespace Game {

/// Plays when an element is shown or hidden.
class ActivationAnimationBehaviour : public Engine::Component {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::AnchoredRect> AnimationTarget;
    Engine::Vec3 ScaleSmall{0.6f, 0.6f, 1.0f}; ///< The hidden end of the animation.
    Engine::Vec3 DefaultScale{1.0f};           ///< The shown end.
    float AnimationDuration = 0.3f;            ///< Seconds.
    Engine::Ease EaseClose = Engine::Ease::InBack;

    /// Stops a running animation, whose callback then never runs.
    void Animate(bool open, Action endCallback);

    /// Stops a running animation and leaves the target at its shown scale.
    void Reset();

protected:
    virtual void Initialize() {}
    virtual void OnActivate(Action endCallback) = 0;
    virtual void OnDeactivate(Action endCallback);

    void ScaleTo(Engine::Vec3 scale, float seconds, Engine::Ease ease, Action then);

private:
    Engine::Tween _activeAnimation;
};

} // namespace Game
