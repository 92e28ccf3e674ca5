/*
 * Writes a reward amount at once, or counts from one amount to another through a number object
 * that is made on first need and stepped by the component's update.
 */
#include "screens/elements/RewardIncrementBehaviour.h"

#include "engine/core/Math.h"
#include "engine/text/Culture.h"
#include "engine/ui/Label.h"

namespace Game {
using namespace Engine;

namespace {

constexpr float IncreaseSeconds = 1.5f;
constexpr float DecreaseSeconds = 0.5f;

std::string Grouped(double amount) {
    return Culture::Invariant().N0(amount);
}

} // namespace

void RewardIncrementBehaviour::EnsureNumber() {
    // A number that ReplaceNumber put in earlier is kept, with its own formatter and pace.
    if (!_currencyOrvNumber)
        _currencyOrvNumber.emplace(IncrementedRewardText, Grouped, IncreaseSeconds, DecreaseSeconds);
}

void RewardIncrementBehaviour::SetEarnedCoin(float amount) {
    EnsureNumber();
    IncrementedRewardText->SetText(Grouped(amount));
}

void RewardIncrementBehaviour::UpdateCurrency(float from, float to) {
    if (!_currencyOrvNumber)
        return;
    _currencyOrvNumber->ClearAllAnimations();
    // Fractions are cut, not rounded: 12.9 starts at 12.
    _currencyOrvNumber->SetCurrent(Math::TruncateTo<std::int64_t>(from));
    _currencyOrvNumber->ChangeTo(Math::TruncateTo<std::int64_t>(to));
}

} // namespace Game
