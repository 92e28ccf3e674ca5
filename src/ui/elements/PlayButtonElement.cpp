/*
 * Stops the animator while the pointer is down and starts it again on release or enabling, after
 * the base button has handled the press.
 */
#include "ui/elements/PlayButtonElement.h"

#include "engine/animation/StateMachine.h"
#include "engine/ui/Image.h"

namespace Game {
using namespace Engine;

void PlayButtonElement::ToggleAnimator(bool toggle) {
    Animator->SetEnabled(toggle);
    if (toggle)
        Animator->SetGraph(Animator->Graph());
    else
        ResetPlayButtonAnimation();
}

void PlayButtonElement::ResetPlayButtonAnimation() {
    // With the animator off nothing would fade the waves out, so they are made transparent here.
    for (const Ref<Image>& wave : Waves)
        wave->SetAlpha(0);
}

void PlayButtonElement::OnPointerDown(const PointerRecord& pointer) {
    ButtonElement::OnPointerDown(pointer);
    ToggleAnimator(false);
}

void PlayButtonElement::OnPointerUp(const PointerRecord& pointer) {
    ButtonElement::OnPointerUp(pointer);
    ToggleAnimator(true);
}

} // namespace Game
