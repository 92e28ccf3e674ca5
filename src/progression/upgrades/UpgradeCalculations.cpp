/*
 * Turns upgrade levels into coin prices and into changed character stats, for both upgrade
 * systems. A level goes through TotalEffect, which picks the active system's effect per level, and
 * CalculateTotalEffect, which multiplies it up; set bonuses are then added to that effect, not
 * multiplied with it. The tuning is read from UpgradeController at each call, so PopulateMetaData
 * must have run first. Stats other than TacklePriority are multiplied in place, so the Apply
 * functions need fresh base stats: a second call on the same object compounds the first.
 */
#include "progression/upgrades/UpgradeCalculations.h"

#include "data/GameConfig.h"
#include "engine/core/Text.h"
#include "framework/NumberExtensions.h"
#include "framework/OrvLog.h"
#include "progression/customization/SetController.h"
#include "progression/upgrades/UpgradeController.h"

#include <fmt/core.h>

namespace Game::UpgradeCalculations {

using namespace Engine;
using namespace Orvanta;

namespace {

const OrvLog Logger{"UpgradeCalculations", DebugLevels::Debug};

// The two divisors count in the three-row system alone; the other branch of TotalEffect ignores
// them.
constexpr float StatDivisor = 20.0f;
constexpr float IncomeDivisor = 10.0f;
// Elevation grows 1.75 times as fast as power: an effect of 0.2 makes power 1.2 times and
// elevation 1.35 times as large.
constexpr float ElevationPerPower = 1.75f;

float TotalEffect(const UpgradeMetaDataEntry& entry, int level, float scaleFactor, float divisor = StatDivisor) {
    // The five-upgrade system is balanced around the speed entry's effect, which it uses for all five.
    const float effect = GameConfig::Instance().NewUpgradeSystemEnabled
                             ? CalculateEffectMultiplier(entry.Effect, divisor)
                             : UpgradeController::MetaData().Speed.Effect;
    return CalculateTotalEffect(level, effect, scaleFactor);
}

void LogEffect(std::string_view upgrade, int level, float scaleFactor, float totalEffect) {
    Logger.Debug(fmt::format("{} level {}, baseEffect: {}, effectScaleFactor: {} -> totalEffect: {}", upgrade, level,
                             Text::FromFloat(GameConfig::Instance().BaseUpgradeEffect), Text::FromFloat(scaleFactor),
                             Text::FromFloat(totalEffect)));
}

// Leaves the set bonus out, so that each caller decides which of its stats receive it.
float AgilityEffect(int level, float scaleFactor) {
    const float effect = TotalEffect(UpgradeController::MetaData().Agility, level, scaleFactor);
    LogEffect("agility", level, scaleFactor, effect);
    return effect;
}

} // namespace

float CalculateUpgradePrice(int upgradeLevel, float priceFactor) {
    const GameConfig& config = GameConfig::Instance();
    float price = 0;
    if (!config.NewUpgradeSystemEnabled) {
        const UpgradeBasePrices& prices = UpgradeController::BasePrices();
        // The clamp lets a level past the list cost as much as the last entry: with 20 prices,
        // level 20 reads index 19.
        price = prices[Math::Clamp(upgradeLevel, 0, prices.Count() - 1)] * priceFactor;
    } else {
        // The curve takes the level being bought, hence the + 1. From level 0 it yields about
        // 1.515, and 50 times that is floored to 75 coins; from level 9 it yields about 14.562, so
        // 728 coins.
        const float level = Math::Clamp(static_cast<float>(upgradeLevel) + 1.0f, 1.0f,
                                        static_cast<float>(config.NewUpgradeSystemMaxLevel));
        const float curve = 4.24573e-5f * std::pow(level, 4.0f) + 8.38431e-4f * std::pow(level, 3.0f) -
                            0.0683203f * std::pow(level, 2.0f) + 2.06095f * level - 0.478426f;
        price = std::floor(50.0f * curve);
    }
    // A price that is not a number is not given away.
    return std::isnan(price) ? NumberExtensions::MaxCoinAmount : NumberExtensions::BoundedCoins(price);
}

// Linear in the level, and 0 at level 0. With a base effect of 0.01, level 5, effect 1 and scale 1
// the result is 0.05.
float CalculateTotalEffect(int level, float effect, float scaleFactor) {
    return GameConfig::Instance().BaseUpgradeEffect * static_cast<float>(level) * effect * scaleFactor;
}

float CalculateEffectMultiplier(float effect, float divideBy) {
    const GameConfig& config = GameConfig::Instance();
    // An unreadable maximum level reads as 0, which would make every speed NaN.
    if (config.NewUpgradeSystemMaxLevel == 0)
        return 0.0f;
    // With a maximum level of 40 and a divisor of 20 the quotient is 2, so one level is worth half
    // of multiplier times effect, and all 40 levels add up to 20 times that product.
    return config.NewUpgradeSystemMaxValueMultiplier * effect /
           (static_cast<float>(config.NewUpgradeSystemMaxLevel) / divideBy);
}

float CalculateSpeedMultiplier(int speedLevel, float scaleFactor, float setBonus) {
    const float effect = TotalEffect(UpgradeController::MetaData().Speed, speedLevel, scaleFactor);
    LogEffect("speed", speedLevel, scaleFactor, effect);
    // An effect of 0.05 and a bonus of 0.1 give 1.15. The line logged above shows the effect
    // without the bonus.
    return 1.0f + effect + setBonus;
}

CharacterStats& ApplySpeedUpgrade(CharacterStats& stats, int level, float scaleFactor) {
    const float multiplier = CalculateSpeedMultiplier(level, scaleFactor, stats.SetBonuses.SpeedBonus);
    stats.BaseSpeed *= multiplier;
    stats.BoostSpeed *= multiplier;
    stats.FurySpeed *= multiplier;
    return stats;
}

CharacterStats& ApplyAgilityUpgrade(CharacterStats& stats, int level, float scaleFactor) {
    const float effect = AgilityEffect(level, scaleFactor);
    // The charge gets shorter as agility rises: effect 0.1 and bonus 0.05 leave 0.85 of it. The
    // tuning has to keep their sum below 1 for the duration to stay positive.
    stats.ChargeDuration *= 1.0f - effect - stats.SetBonuses.AgilityBonus;
    stats.ManeuverAbility *= 1.0f + effect;
    stats.Acceleration *= 1.0f + effect;
    return stats;
}

CharacterStats& ApplyShootingPowerUpgrade(CharacterStats& stats, int level, float scaleFactor) {
    // The bonus is part of the effect here, so it reaches the power, the elevation and the log
    // alike.
    const float effect = TotalEffect(UpgradeController::MetaData().ShootingPower, level, scaleFactor) +
                         stats.SetBonuses.ShootingPowerBonus;
    LogEffect("shooting power", level, scaleFactor, effect);
    stats.ShootingPower *= 1.0f + effect;
    if (!GameConfig::Instance().SpeedBasedElevationEnabled)
        stats.ShootingElevation *= 1.0f + ElevationPerPower * effect;
    return stats;
}

CharacterStats& ApplyStrengthUpgrade(CharacterStats& stats, int level, float scaleFactor) {
    // Assigned, not multiplied: whatever the priority was before is dropped, and repeating the
    // call changes nothing.
    stats.TacklePriority =
        TotalEffect(UpgradeController::MetaData().Strength, level, scaleFactor) + stats.SetBonuses.StrengthBonus;
    LogEffect("strength", level, scaleFactor, stats.TacklePriority);
    return stats;
}

CoinRush::CharacterStats& ApplySpeedUpgrade(CoinRush::CharacterStats& stats, int level, float scaleFactor) {
    const float multiplier = CalculateSpeedMultiplier(level, scaleFactor, stats.SetBonuses.SpeedBonus);
    // One factor for every threshold keeps their proportions.
    for (float& speed : stats.RunningSpeedThresholds)
        speed *= multiplier;
    return stats;
}

CoinRush::CharacterStats& ApplyAgilityUpgrade(CoinRush::CharacterStats& stats, int level, float scaleFactor) {
    const float effect = AgilityEffect(level, scaleFactor);
    const float bonus = stats.SetBonuses.AgilityBonus;
    stats.Acceleration *= 1.0f + effect + bonus;
    stats.ChargeDuration *= 1.0f - effect - bonus;
    stats.Manevuerability *= 1.0f + effect + bonus;
    return stats;
}

float ApplyIncomeUpgrade(float earnedCoin, int incomeLevel) {
    // The bonus comes from the player's set at the moment of the call, not from a stats object. A
    // total effect of 0.3 turns 100 coins into 130; the result is not rounded.
    const float effect = TotalEffect(UpgradeController::MetaData().Income, incomeLevel, 1.0f, IncomeDivisor) +
                         SetController::GetPlayerSet().SetBonuses.IncomeBonus;
    Logger.Debug(fmt::format("income level {}, baseEffect: {} -> totalEffect: {}", incomeLevel,
                             Text::FromFloat(GameConfig::Instance().BaseUpgradeEffect), Text::FromFloat(effect)));
    return earnedCoin * (1.0f + effect);
}

} // namespace Game::UpgradeCalculations
