/*
 * Shows the player's balance on a label, either at once through SetCurrency or counted through
 * UpdateCurrency, and re-reads it at each change while enabled. Both hand the label to the
 * counter, stop what it was doing and give it a whole number; OnUpdate then drives the count. A
 * count can also lift the object above other views on a canvas, which is destroyed shortly after
 * the counter reports its end.
 */
#include "ui/elements/CurrencyBehaviour.h"

#include "data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/CoroutineController.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

constexpr float IncreaseSeconds = 1.5f;
constexpr float DecreaseSeconds = 0.5f;
constexpr int LiftedSortingOrder = 1500;
constexpr float LowerDelaySeconds = 0.1f;

std::string Formatted(double coins) {
    return Culture::Invariant().N0(coins);
}

float Balance() {
    return PlayerData::Instance().CurrencyAmount();
}

// A stored balance may be any float.
std::int64_t Whole(float coins) {
    // Casting a float outside the range of int64 is undefined, and that range ends near 9.22e18,
    // so the limit stays just inside it. Clamping cannot mend a NaN, which therefore becomes 0.
    constexpr float Limit = 9e18f;
    return std::isnan(coins) ? 0 : static_cast<std::int64_t>(Math::Clamp(coins, -Limit, Limit));
}

} // namespace

CurrencyBehaviour::CurrencyBehaviour() : _number(nullptr, Formatted, IncreaseSeconds, DecreaseSeconds) {}

void CurrencyBehaviour::OnCreate() {
    if (UpdateOnEnable)
        UpdateCurrency(Balance());
    else
        SetCurrency(Balance());
}

void CurrencyBehaviour::OnEnable() {
    PlayerData::Stats()["CurrencyAmount"].Changed.Subscribe(this, &CurrencyBehaviour::OnCurrencyChanged);
    // Compared as whole coins: 99.6 against 100.2 is no change and is set without a count.
    if (UpdateOnEnable && Math::Round(_lastDisplayed) != Math::Round(Balance()))
        UpdateCurrency(Balance());
    else
        SetCurrency(Balance());
    _number.ClearAllAnimations();
}

void CurrencyBehaviour::OnDisable() {
    PlayerData::Stats()["CurrencyAmount"].Changed.Unsubscribe(this, &CurrencyBehaviour::OnCurrencyChanged);
}

void CurrencyBehaviour::OnUpdate() {
    _number.Update();
    if (Fitter)
        Engine::Layout::Rebuild(Fitter->Owner());
}

void CurrencyBehaviour::OnCurrencyChanged() {
    UpdateCurrency(Balance());
}

void CurrencyBehaviour::SetCurrency(float coins) {
    _lastDisplayed = coins;
    _number.NumberText = CurrencyText;
    _number.ClearAllAnimations();
    _number.SetCurrent(Whole(coins));
    CurrencyText->SetText(Formatted(coins));
}

void CurrencyBehaviour::UpdateCurrency(float to) {
    Log::Message("Updating currency on regular Currency Behaviour. Firing CurrencyChangeStarted event.");
    _number.NumberText = CurrencyText;
    _number.ClearAllAnimations();
    _number.ChangeTo(Whole(to));
    // Already the target and not the figure on screen, so a further change during the count is
    // compared with where it is heading.
    _lastDisplayed = to;
    Lift();
}

void CurrencyBehaviour::UpdateCurrency(float from, float to) {
    _number.NumberText = CurrencyText;
    _number.ClearAllAnimations();
    _number.SetCurrent(Whole(from));
    _number.ChangeTo(Whole(to));
    Lift();
}

void CurrencyBehaviour::SetCurrencySprite(SpritePtr sprite) {
    CurrencyImage->SetPicture(std::move(sprite));
}

void CurrencyBehaviour::Lift() {
    if (!UpdateSortingWhenAnimating)
        return;
    Canvas& canvas = Owner().GetOrAdd<Canvas>();
    canvas.OverrideSorting = true;
    canvas.SortingOrder = LiftedSortingOrder;
    _number.AnimationFinished.SubscribeOnce(this, [this] { OnLiftedCountFinished(); });
}

void CurrencyBehaviour::OnLiftedCountFinished() {
    // Holds the canvas and not this component, as either may be gone when the delay ends.
    const auto lower = [canvas = Ref(Owner().Get<Canvas>())] {
        if (canvas)
            canvas->Destroy();
    };
    CoroutineController::DoAfterGivenTime(LowerDelaySeconds, lower,
                                          "CoinAnimationFinished" + std::to_string(InstanceId()), true);
}

} // namespace Game
