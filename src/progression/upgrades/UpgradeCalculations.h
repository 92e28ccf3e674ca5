#pragma once

#include "coinrush/CharacterStats.h"
#include "match/difficulty/CharacterStats.h"

/// What upgrades cost and what they do. `scaleFactor` is 1 for the player and less for bots. The `Apply` functions
/// change the stats in place, adding the stats' own set bonuses, and return them.
namespace Game::UpgradeCalculations {

/// The coins for raising an upgrade that stands at `upgradeLevel`. Only the five-upgrade system uses the factor.
float CalculateUpgradePrice(int upgradeLevel, float priceFactor);

float CalculateTotalEffect(int level, float effect, float scaleFactor);

/// One level's effect in the three-row system, whose last level is worth `divideBy` old ones and a little more.
float CalculateEffectMultiplier(float effect, float divideBy);

float CalculateSpeedMultiplier(int speedLevel, float scaleFactor, float setBonus);

CharacterStats& ApplySpeedUpgrade(CharacterStats& stats, int level, float scaleFactor);
CharacterStats& ApplyAgilityUpgrade(CharacterStats& stats, int level, float scaleFactor);
CharacterStats& ApplyShootingPowerUpgrade(CharacterStats& stats, int level, float scaleFactor);
CharacterStats& ApplyStrengthUpgrade(CharacterStats& stats, int level, float scaleFactor);

CoinRush::CharacterStats& ApplySpeedUpgrade(CoinRush::CharacterStats& stats, int level, float scaleFactor);
CoinRush::CharacterStats& ApplyAgilityUpgrade(CoinRush::CharacterStats& stats, int level, float scaleFactor);

/// The coins after the income upgrade and the bonus of the player's set.
float ApplyIncomeUpgrade(float earnedCoin, int incomeLevel);

} // namespace Game::UpgradeCalculations
