#pragma once

#include <string>

/// The built-in JSON texts of the structured remote settings.
namespace Game::ConfigDefaults {

std::string BoidsPlayerStats();
std::string BoidsBaseBotStats();
std::string BoidsFriendlyBotStats();
std::string BoidsTutorialBotStats();
std::string BoidsPlainParameters();
std::string BoidsCleverParameters();
std::string BoidsTutorialParameters();
std::string UpgradesMetaData();
std::string UpgradeBasePrices();
std::string ProgressItems();
std::string PricedItems();
std::string RewardedItems();
std::string CoinProducts();

} // namespace Game::ConfigDefaults
