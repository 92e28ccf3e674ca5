/*
 * Keeps three match readouts up to date. Knock-downs and earned coins arrive through static
 * events, subscribed while the element is enabled, whereas the remaining time is polled every
 * frame.
 */
#include "coinrush/ui/CoinRushHudElements.h"

#include "coinrush/CoinRushController.h"
#include "coinrush/characters/CoinRushCharacterController.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "framework/NumberExtensions.h"
#include "match/SceneController.h"

#include <cmath>

namespace Game::CoinRush {
using namespace Engine;

namespace {

constexpr float IncreaseSeconds = 0.5f;
constexpr float DecreaseSeconds = 1.0f;
constexpr float Grouping = 10.0f;

} // namespace

void CoinRushKnockOutCountElement::OnEnable() {
    // Count and text go back to zero together at each enable, so a reused element does not carry
    // over the last match.
    _knockDownCount = 0;
    KnockDownCountText->SetText("0");
    CoinRushCharacterController::RagdolledNotification.Subscribe(this, &CoinRushKnockOutCountElement::OnKnockDown);
}

void CoinRushKnockOutCountElement::OnDisable() {
    CoinRushCharacterController::RagdolledNotification.Unsubscribe(this, &CoinRushKnockOutCountElement::OnKnockDown);
}

void CoinRushKnockOutCountElement::OnKnockDown(CoinRushCharacterController&, CoinRushCharacterController&) {
    ++_knockDownCount;
    KnockDownCountText->SetText(std::to_string(_knockDownCount));
}

std::string CrEarnedCoinElement::Format(float value) {
    // Small amounts lose their fraction: 9.7 becomes "+9 ", with a trailing space. From 10 on,
    // NumberExtensions writes the amount.
    if (value < Grouping)
        return "+" + std::to_string(static_cast<int>(value)) + " ";
    return "+" + NumberExtensions::GetFormattedValue(value);
}

void CrEarnedCoinElement::OnCreate() {
    RewardIncrementBehaviour::OnCreate();
    ReplaceNumber([](double value) { return Format(static_cast<float>(value)); }, IncreaseSeconds, DecreaseSeconds);
}

void CrEarnedCoinElement::OnEnable() {
    // The text and the number behind it are both cleared, since the next change counts on from
    // that number and would otherwise start at the old total.
    IncrementedRewardText->SetText(Format(0));
    GetOrvNumber()->SetCurrent(0);
    CoinRushController::EarnedCoinChanged.Subscribe(this, &CrEarnedCoinElement::OnEarnedCoinChanged);
}

void CrEarnedCoinElement::OnDisable() {
    CoinRushController::EarnedCoinChanged.Unsubscribe(this, &CrEarnedCoinElement::OnEarnedCoinChanged);
}

void CrEarnedCoinElement::OnEarnedCoinChanged(int total) {
    // The event carries the new total, not the gain. Counting starts from the number's current
    // value, so with 12 there and a total of 30 it runs from 12 to 30.
    UpdateCurrency(static_cast<float>(GetOrvNumber()->Current()), static_cast<float>(total));
}

void CrRemainingTimeElement::OnUpdate() {
    const Ref<SceneController> scene = SceneController::TryInstance();
    // Without a running Coin Rush the last text stays.
    if (!scene || !scene->CoinRushController())
        return;
    const int seconds = Math::RoundToInt(scene->CoinRushController()->RemainingTime());
    // A clock that ran a little past its end shows 0.
    RemainingTimeText->SetText(std::to_string(std::max(seconds, 0)));
}

} // namespace Game::CoinRush
