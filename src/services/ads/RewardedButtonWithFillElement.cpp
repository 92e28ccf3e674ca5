/*
 * Drives a ring image from the base button's countdown, full when the button is enabled and then
 * the share of time left at each step, and passes lock changes and the countdown's end on as
 * static events.
 */
#include "services/ads/RewardedButtonWithFillElement.h"

#include "engine/ui/Image.h"
#include "framework/OrvLog.h"

#include <algorithm>

namespace Game {

namespace {

const Orvanta::OrvLog Log{"RewardedButtonWithFillElement", Orvanta::DebugLevels::Debug};

} // namespace

void RewardedButtonWithFillElement::HandleEnabled() {
    Log.Debug("REMATCH REWARDED AD BUTTON AKTİF");
    if (CountdownEnabled && CountDownFillImage)
        CountDownFillImage->SetFillAmount(1);
    GameRewardedButtonElement::HandleEnabled();
}

void RewardedButtonWithFillElement::InternalEnable(bool isActive) {
    GameRewardedButtonElement::InternalEnable(isActive);
    Toggled.Raise(*this, isActive);
}

void RewardedButtonWithFillElement::OnCountDownFinished() {
    GameRewardedButtonElement::OnCountDownFinished();
    CountDownFinished.Raise();
}

void RewardedButtonWithFillElement::OnCountDownStep() {
    // The last step can take the time below zero, and RemainingPercentage answers -1 when it has
    // no usable start time, so the fill is floored at 0.
    if (CountDownFillImage)
        CountDownFillImage->SetFillAmount(std::max(RemainingPercentage(), 0.0f));
}

} // namespace Game
