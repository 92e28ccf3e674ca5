/*
 * Supplies the opening as one tween up to the shown scale, and leaves the closing to the base
 * class.
 */
#pragma once

#include "ui/elements/ActivationAnimationBehaviour.h"

namespace Game {

/// Pops in and out.
class ActivationScaleAnimationBehaviour : public ActivationAnimationBehaviour {
public:
    Engine::Ease EaseOpen = Engine::Ease::OutBack;

protected:
    void OnActivate(Action endCallback) override {
        ScaleTo(DefaultScale, AnimationDuration, EaseOpen, std::move(endCallback));
    }
};

} // namespace Game
