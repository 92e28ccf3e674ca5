/*
 * Works out upgraded character numbers on a copy, one upgrade after another, so that the base
 * stats stay unchanged and can be upgraded afresh.
 */
#include "characters/CharacterUpgrades.h"

#include "data/GameConfig.h"
#include "progression/upgrades/UpgradeCalculations.h"

namespace Game::CharacterUpgrades {

CharacterStats Apply(const CharacterStats& stats, const GameUpgrades& upgrades, float factor) {
    CharacterStats upgraded = stats;
    UpgradeCalculations::ApplySpeedUpgrade(upgraded, upgrades.SpeedLevel, factor);
    UpgradeCalculations::ApplyShootingPowerUpgrade(upgraded, upgrades.ShootingPowerLevel, factor);
    UpgradeCalculations::ApplyStrengthUpgrade(upgraded, upgrades.StrengthLevel, factor);
    UpgradeCalculations::ApplyAgilityUpgrade(upgraded, upgrades.AgilityLevel, factor);
    return upgraded;
}

// No side gives the neutral factor of 1; a side other than None and Away takes the home factor.
float BotFactor(Side side) {
    const GameConfig& config = GameConfig::Instance();
    if (side == Side::None)
        return 1.0f;
    return side == Side::Away ? config.AwayBotFactor : config.HomeBotFactor;
}

} // namespace Game::CharacterUpgrades
