/*
 * Keeps the player's energy: it grows back with time, is spent, and is topped up by rewarded ads.
 * Each change goes through SetCurrentEnergy, which clamps and stores the value, raises
 * EnergyChanged and restarts the countdown. LastEnergyRegenTime, kept in the player data, is the
 * moment from which the next unit is counted, so both the catch-up in Initialize and the countdown
 * in OnUpdate rest on it.
 */
#include "progression/energy/EnergyController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "framework/OrvLog.h"
#include "match/GameBaseController.h"
#include "progression/energy/EnergyPopup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

const OrvLog Logger{"EnergyController", DebugLevels::Info};

constexpr float DefaultRegenMinutes = 15.0f;

PlayerData& Player() {
    return PlayerData::Instance();
}

} // namespace

float EnergyController::RegenMinutes() {
    const float minutes = GameConfig::Instance().EnergyRegenTime;
    // A period of zero or less falls back to the default, which also keeps the divisions by it
    // valid.
    return minutes > 0.0f ? minutes : DefaultRegenMinutes;
}

int EnergyController::MaxEnergy() {
    return GameConfig::Instance().MaxEnergy;
}

void EnergyController::Initialize() {
    _energyEnabledOnInitialize = GameConfig::Instance().EnableEnergy;
    CalculateAccumulatedEnergy();
    GameBaseController::PauseStateChanged.Subscribe(this, &EnergyController::OnPauseStateChanged);
    EnergyPopup::RewardedAdWatchedForEnergy.Subscribe(this, &EnergyController::OnRewardedAdWatchedForEnergy);
}

void EnergyController::OnDestroy() {
    GameBaseController::PauseStateChanged.Unsubscribe(this, &EnergyController::OnPauseStateChanged);
    EnergyPopup::RewardedAdWatchedForEnergy.Unsubscribe(this, &EnergyController::OnRewardedAdWatchedForEnergy);
}

int EnergyController::GetCurrentEnergy() const {
    return Player().Energy();
}

void EnergyController::CalculateAccumulatedEnergy() {
    _timerEnabled = true;
    float carried = 0.0f;
    const int units = CalculateAccumulatedEnergyByTime(Player().LastEnergyRegenTime(), carried);
    // With a 15 minute period and 40 minutes gone, 2 units are due and 10 minutes are carried, so
    // the clock is set 10 minutes back and the next unit is 5 minutes away. With no unit due the
    // clock stays, so the time already waited still counts.
    if (units > 0)
        Player().SetLastEnergyRegenTime(DateTime::UtcNow() - TimeSpan::FromMinutes(carried));
    SetCurrentEnergy(units + GetCurrentEnergy());
}

int EnergyController::CalculateAccumulatedEnergyByTime(DateTime lastGivenTime, float& timeCarried) {
    const auto minutes = static_cast<float>((DateTime::UtcNow() - lastGivenTime).TotalMinutes());
    const float period = RegenMinutes();
    // A clock that was set back gives negative minutes and so no units. After 200 minutes at 15 a
    // unit, 13 are due, but a maximum of 5 gives 5 and carries nothing.
    const int units = std::clamp(Math::TruncateTo<int>(minutes / period), 0, std::max(MaxEnergy(), 0));
    timeCarried = units == MaxEnergy() ? 0.0f : minutes - period * static_cast<float>(units);
    return units;
}

void EnergyController::SetCurrentEnergy(int value) {
    const int previous = GetCurrentEnergy();
    const int max = MaxEnergy();
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    const int current = std::clamp(value, 0, std::max(max, 0));
    // A full bar keeps no time: the first unit spent comes back a whole period later.
    if (previous >= max && current < max)
        Player().SetLastEnergyRegenTime(DateTime::UtcNow());
    Player().SetEnergy(current);
    Logger.Debug(fmt::format("energy changed. Current energy:{} previous energy:{}", current, previous),
                 "CurrentEnergySet");
    // Raised even when the value is the same as before, and ahead of ResetTimer, so listeners run
    // while the old countdown is still in place.
    EnergyChanged.Raise(previous, current);
    ResetTimer();
}

void EnergyController::ResetTimer() {
    if (GetCurrentEnergy() >= MaxEnergy()) {
        _timerEnabled = false;
        _regenTimer = 0.0;
        return;
    }
    _timerEnabled = true;
    _regenTimer = CalculateRemainingTime();
}

double EnergyController::CalculateRemainingTime() {
    // With a 15 minute period and the clock 4 minutes back, 900 - 240 leaves 660 seconds. The
    // result is zero or less when a unit is already due, and the next update then grants it.
    return RegenMinutes() * 60.0 - (DateTime::UtcNow() - Player().LastEnergyRegenTime()).TotalSeconds();
}

void EnergyController::OnUpdate() {
    if (!_timerEnabled)
        return;
    // Unscaled time, so energy comes back at the same rate when the game's time is slowed or
    // stopped.
    _regenTimer -= Time::UnscaledDeltaTime();
    if (_regenTimer > 0.0)
        return;
    // The steps that lift the countdown above 0, counted at once: added one by one, a period too short for the
    // countdown's precision would never lift it.
    const double steps = std::floor(-_regenTimer / (RegenMinutes() * 60.0)) + 1.0;
    // At one unit a time, a 900 second period and a countdown of -1000, there are 2 steps: the
    // clock moves on 30 minutes and the countdown returns to 800.
    const int count = Math::TruncateTo<int>(steps * _energyRegenAtATime);
    Player().SetLastEnergyRegenTime(Player().LastEnergyRegenTime() +
                                    TimeSpan::FromMinutes(RegenMinutes() * static_cast<double>(count)));
    // Added in 64 bits, so that a large count cannot overflow before the maximum cuts it down.
    SetCurrentEnergy(static_cast<int>(std::min<std::int64_t>(std::int64_t{GetCurrentEnergy()} + count, MaxEnergy())));
}

bool EnergyController::SpendEnergy(int amount) {
    Logger.Debug(fmt::format("Trying to spent energy, wantedAmount:{}, currentEnergy:{}", amount, GetCurrentEnergy()),
                 "SpentEnergy");
    // Spending the last unit is allowed: 5 of 5 leaves 0. A refusal changes nothing and raises no
    // event.
    if (GetCurrentEnergy() - amount < 0) {
        Logger.Debug("Not enough energy", "SpentEnergy");
        return false;
    }
    SetCurrentEnergy(GetCurrentEnergy() - amount);
    Logger.Debug(fmt::format("Energy spent, current energy:{}", GetCurrentEnergy()), "SpentEnergy");
    return true;
}

void EnergyController::OnRewardedAdWatchedForEnergy(bool watched) {
    if (!watched)
        return;
    // The clock first, so that the countdown is recomputed from it.
    Player().SetLastEnergyRegenTime(DateTime::UtcNow());
    // What goes past the maximum is lost: 4 units and a reward of 3 give 5 when 5 is the maximum.
    SetCurrentEnergy(GetCurrentEnergy() + GameConfig::Instance().RewardedEnergyAmount);
}

std::string EnergyController::GetTimeFormat(DateTime time) {
    // The parts are not padded, so three seconds past 9:05 reads 9:5:3.
    const DateTime::Parts parts = time.Split();
    return fmt::format("{}:{}:{}", parts.Hour, parts.Minute, parts.Second);
}

} // namespace Game
