/*
 * Enabling tweens the label's tint towards white four times, a second each, and disabling stops
 * that and restores the tint.
 */
#include "match/presentation/TutorialCountDownBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"

namespace Game {
using namespace Engine;

void TutorialCountDownBehaviour::OnEnable() {
    constexpr int Blinks = 4;
    auto& text = Owner().Require<Label>();
    // Read before the tween starts, since afterwards the tint is no longer the original.
    _initialColor = text.Tint();
    _countDownTween = UiTween::Tint(text, Colors::White, 1.0f).WithLoops(Blinks);
}

void TutorialCountDownBehaviour::OnDisable() {
    _countDownTween.Kill();
    Owner().Require<Label>().SetTint(_initialColor);
}

} // namespace Game
