/*
 * Turns energy into a text, a fill and the state of a button. Both enabling and each energy change
 * lead to `HandleView`, which works out the target width, locks the button and starts the
 * animation; the animation's end unlocks the button and raises `EnergyChangeAnimCompleted`. The
 * track's width is measured on enabling, and the fill is reckoned against it from then on.
 */
#include "screens/elements/EnergyBarElementBehaviour.h"

#include "data/GameConfig.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/GameController.h"
#include "progression/energy/EnergyController.h"
#include "progression/energy/EnergyPopupParams.h"
#include "ui/elements/ButtonElement.h"
#include "ui/navigation/Nav.h"

#include <fmt/format.h>

namespace Game {

using namespace Engine;

namespace {

constexpr float PulseScale = 1.07f;

} // namespace

void EnergyBarElementBehaviour::OnEnable() {
    const Ref<EnergyController> energy = EnergyController::TryInstance();
    if (energy)
        energy->EnergyChanged.Subscribe(this, &EnergyBarElementBehaviour::OnEnergyChanged);
    // Measured before `HandleView`, which needs it to work out the fill.
    _fillImageMaxWidth = FillBackgroundImage->Owner().Require<AnchoredRect>().Width();
    const int current = energy ? energy->GetCurrentEnergy() : 0;
    // Passing the same value twice gives a duration of zero, so the bar takes its place without a
    // visible move.
    HandleView(current, current, GameConfig::Instance().MaxEnergy);
    if (Button)
        Button->SetInteractable(true);
}

void EnergyBarElementBehaviour::OnDisable() {
    // At shutdown the controller is left alone.
    if (GameController::Terminating())
        return;
    if (const Ref<EnergyController> energy = EnergyController::TryInstance())
        energy->EnergyChanged.Unsubscribe(this, &EnergyBarElementBehaviour::OnEnergyChanged);
}

void EnergyBarElementBehaviour::OnEnergyChanged(int previousEnergy, int currentEnergy) {
    HandleView(previousEnergy, currentEnergy, GameConfig::Instance().MaxEnergy);
}

float EnergyBarElementBehaviour::FillWidth(int currentEnergy, int maxEnergy, float fullWidth) {
    if (currentEnergy <= 0)
        return 0.0f;
    // Also keeps the division below from meeting a maximum of 1, where `maxEnergy - 1` is zero.
    if (maxEnergy <= 1)
        return fullWidth;
    if (currentEnergy == 1)
        return 0.3f * fullWidth;
    // With a maximum of 5 and a width of 200, one unit gives 60, three give 200 * (0.175 * 2 +
    // 0.3) = 130, and five give the full 200.
    return fullWidth * (0.7f / static_cast<float>(maxEnergy - 1) * static_cast<float>(currentEnergy - 1) + 0.3f);
}

void EnergyBarElementBehaviour::HandleView(int previousEnergy, int currentEnergy, int maxEnergy) {
    if (Button)
        Button->Owner().SetActive(currentEnergy != maxEnergy);
    EnergyText->SetText(fmt::format("{}/{}", currentEnergy, maxEnergy));
    const float target = FillWidth(currentEnergy, maxEnergy, _fillImageMaxWidth);
    // Locked while the fill moves, so that no press lands in the middle of a change; the callback
    // below frees it.
    if (Button)
        Button->SetInteractable(false);
    const float duration = previousEnergy != currentEnergy ? ChangeAnimDuration : 0.0f;
    // The reference is tested before the button is used, but the event stands outside that test,
    // so those who wait for it are told either way.
    PlayEnergyChangeAnimation(target, duration, [self = Ref(this)] {
        if (self && self->Button)
            self->Button->SetInteractable(true);
        EnergyChangeAnimCompleted.Raise();
    });
}

void EnergyBarElementBehaviour::PlayEnergyChangeAnimation(float endValue, float duration,
                                                          std::function<void()> callback) {
    // The pulse has two equal halves: at 0.75 seconds the container grows for 0.375 and, delayed
    // by as much, shrinks back for 0.375. The fill runs over the whole time. Its end value comes
    // in as a width and is turned into a share, so 130 of 200 becomes 0.65.
    const float half = duration / 2;
    Tween::Scale(*Container, Vec3(PulseScale), half).WithEase(Ease::Linear);
    // The fill shows its width as a share of the track's, which keeps its rounded ends.
    const float share = _fillImageMaxWidth > 0 ? endValue / _fillImageMaxWidth : 0.0f;
    Image& fill = *FillImage;
    Tween::To(
        &fill, [&fill] { return fill.FillAmount(); }, [&fill](float amount) { fill.SetFillAmount(amount); }, share,
        duration)
        .WithEase(Ease::Linear)
        .OnComplete(std::move(callback));
    Tween::Scale(*Container, Vec3(1), half).WithEase(Ease::Linear).WithDelay(half);
}

void EnergyBarElementBehaviour::OnClick() {
    const GameConfig& config = GameConfig::Instance();
    const Ref<EnergyController> energy = EnergyController::TryInstance();
    // Without an energy controller the popup is given an energy of 0.
    Orvanta::Nav::Popup()->Register(
        EnergyPopupParams(energy ? energy->GetCurrentEnergy() : 0, config.MaxEnergy, config.RewardedEnergyAmount));
}

} // namespace Game
