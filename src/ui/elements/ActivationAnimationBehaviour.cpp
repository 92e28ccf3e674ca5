/*
 * Scales a target between its hidden and shown sizes, with one tween at a time held in
 * `_activeAnimation`. Animate stops the old tween, jumps to the starting scale and lets a virtual
 * method start the new one through ScaleTo.
 */
#include "ui/elements/ActivationAnimationBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"

namespace Game {
using namespace Engine;

void ActivationAnimationBehaviour::Animate(bool open, Action endCallback) {
    // Has to come first, as a subclass may only now find the target and its shown scale.
    Initialize();
    _activeAnimation.Kill();
    AnimationTarget->Owner().SetLocalScale(open ? ScaleSmall : DefaultScale);
    if (open)
        OnActivate(std::move(endCallback));
    else
        OnDeactivate(std::move(endCallback));
}

void ActivationAnimationBehaviour::Reset() {
    Initialize();
    _activeAnimation.Kill();
    AnimationTarget->Owner().SetLocalScale(DefaultScale);
}

void ActivationAnimationBehaviour::OnDeactivate(Action endCallback) {
    ScaleTo(ScaleSmall, AnimationDuration, EaseClose, std::move(endCallback));
}

void ActivationAnimationBehaviour::ScaleTo(Vec3 scale, float seconds, Ease ease, Action then) {
    _activeAnimation = Tween::Scale(AnimationTarget->Owner(), scale, seconds).WithEase(ease);
    if (then)
        _activeAnimation.OnComplete(WhileAlive(this, std::move(then)));
}

} // namespace Game
