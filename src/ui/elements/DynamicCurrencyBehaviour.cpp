/*
 * Adds announcements to the single-amount UpdateCurrency and to disabling; the count itself stays
 * with the base class. An unchanged amount does nothing.
 */
#include "ui/elements/DynamicCurrencyBehaviour.h"

#include "data/PlayerData.h"
#include "engine/core/Log.h"

namespace Game {
using namespace Engine;

void DynamicCurrencyBehaviour::UpdateCurrency(float to) {
    if (to == _lastDisplayed)
        return;
    // Must come before the base call, which sets _lastDisplayed to the new amount. Going from 100
    // to 250 announces IncreaseTime.
    CurrencyChangeStarted.Raise(_lastDisplayed < to ? _number.IncreaseTime : _number.DecreaseTime);
    CurrencyBehaviour::UpdateCurrency(to);
    PlayerData::Instance().SetPremiumShopDisplayCoins(to);
    Log::Message("Updating currency on Dynamic Currency Behaviour. Firing CurrencyChangeStarted event.");
}

void DynamicCurrencyBehaviour::OnDisable() {
    CurrencyBehaviour::OnDisable();
    CurrencyElementDisabled.Raise(_number.IncreaseTime);
}

} // namespace Game
