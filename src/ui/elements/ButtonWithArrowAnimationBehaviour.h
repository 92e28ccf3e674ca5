/*
 * Sets the arrow's tint just before the inherited press and release animations start; with no
 * arrow, only those run.
 */
#pragma once

#include "engine/ui/Image.h"
#include "ui/elements/ButtonClickAnimationBehaviour.h"

namespace Game {

/// A press animation that also tints an arrow.
class ButtonWithArrowAnimationBehaviour : public ButtonClickAnimationBehaviour {
public:
    Engine::Ref<Engine::Image> ArrowImage; ///< Optional.
    Engine::Color ArrowDefaultColor{0.321f, 0.8f, 0.321f};
    // About 0.72 of the default in each channel: a green of 0.8 becomes 0.58.
    Engine::Color ArrowPressedColor{0.2313f, 0.58f, 0.2313f};

protected:
    void DownAnimation() override {
        if (ArrowImage)
            ArrowImage->SetTint(ArrowPressedColor);
        ButtonClickAnimationBehaviour::DownAnimation();
    }

    void UpAnimation() override {
        if (ArrowImage)
            ArrowImage->SetTint(ArrowDefaultColor);
        ButtonClickAnimationBehaviour::UpAnimation();
    }
};

} // namespace Game
