#pragma once

#include "data/models/GameUpgrades.h"
#include "match/Side.h"
#include "match/difficulty/CharacterStats.h"

namespace Game::CharacterUpgrades {

/// A copy of `stats` with the speed, shooting, strength and agility upgrades, each scaled by `factor`.
CharacterStats Apply(const CharacterStats& stats, const GameUpgrades& upgrades, float factor);

/// The share of its team's upgrades that a bot of this side gets.
float BotFactor(Side side);

} // namespace Game::CharacterUpgrades
