/*
 * Opens in two tweens of 0.18 seconds each, 0.36 in all, whatever AnimationDuration says.
 */
#pragma once

#include "ui/elements/ActivationAnimationBehaviour.h"

namespace Game {

/// Pops in past its size and settles back.
class ActivationScaleExaggeratedAnimationBehaviour : public ActivationAnimationBehaviour {
public:
    Engine::Vec3 ScaleIncreased{1.2f, 1.2f, 1.0f};
    Engine::Ease EaseOpenIncrease = Engine::Ease::OutBack;
    Engine::Ease EaseOpenDecrease = Engine::Ease::InBack;

protected:
    void OnActivate(Action endCallback) override {
        // The caller's callback goes to the second tween only, so it runs once the target is back
        // at its shown scale.
        ScaleTo(ScaleIncreased, PhaseSeconds, EaseOpenIncrease,
                [this, endCallback] { ScaleTo(DefaultScale, PhaseSeconds, EaseOpenDecrease, endCallback); });
    }

private:
    static constexpr float PhaseSeconds = 0.18f;
};

} // namespace Game
