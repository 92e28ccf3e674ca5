/*
 * Holds the tuning of the upgrades and decides whether they are open to the player. Initialize
 * first converts the stored levels if the active system differs from the one they were saved for,
 * then loads the tuning and subscribes to reload it before each match. The rows and calculations
 * read the result through MetaData and BasePrices, which share one global state.
 */
#include "progression/upgrades/UpgradeController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "data/migrations/NewUpgradeSystemMigration.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "match/GameController.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

struct UpgradeState {
    bool Initialized = false;
    UpgradesMetaData MetaData;
    UpgradeBasePrices BasePrices;
};

// An entry without a price factor would give its upgrade away.
std::optional<UpgradesMetaData> ParseMetaData(const Json& json) {
    // One incomplete entry rejects the whole record, so configured and default entries are not
    // mixed.
    for (const char* entry : {"speed", "shootingPower", "agility", "strength", "income"}) {
        if (!json[entry]["priceFactor"].AsFloat())
            return std::nullopt;
    }
    return UpgradesMetaData::FromJson(json);
}

/// The list is a bare array, read as the member "priceList" of a `UpgradeBasePrices` record.
std::optional<UpgradeBasePrices> ParsePrices(const Json& list) {
    std::optional<std::vector<float>> prices = JsonCodec::ReadArray<float>(list);
    // An empty list is refused because its length is the maximum level and its last index bounds
    // the price lookup.
    return prices && !prices->empty() ? std::optional(UpgradeBasePrices{std::move(*prices)}) : std::nullopt;
}

} // namespace

void UpgradeController::Initialize() {
    const GameConfig& config = GameConfig::Instance();
    // Leaves Initialized false, so Enabled stays false and every level reads as zero.
    if (!config.UpgradesEnabled)
        return;
    Log::Message("UpgradeController initialized!");

    // Levels are converted when the flag and the active system disagree; if they agree, they are
    // left alone. The conversion comes before the tuning is loaded below, so it cannot count on
    // it.
    const bool isMigrated = PlayerData::Instance().NewUpgradeSystemMigrationComplete();
    if (config.NewUpgradeSystemEnabled && !isMigrated)
        NewUpgradeSystemMigration::Migrate();
    else if (!config.NewUpgradeSystemEnabled && isMigrated)
        NewUpgradeSystemMigration::Revoke();

    PopulateMetaData();
    GameController::PreparingMatch.Subscribe(&PopulateMetaData);
    Global<UpgradeState>().Initialized = true;
}

bool UpgradeController::Initialized() {
    return Global<UpgradeState>().Initialized;
}

bool UpgradeController::Enabled() {
    const GameConfig& config = GameConfig::Instance();
    const int requirement =
        config.NewUpgradeSystemEnabled ? config.UpgradeLevelRequirementNewSystem : config.UpgradeLevelRequirement;
    return Initialized() && PlayerData::Instance().Level() >= requirement;
}

GameUpgrades UpgradeController::GetPlayerUpgrades() {
    if (!Enabled())
        return {};
    // The values are matched by position, so their order must follow the fields of GameUpgrades.
    const PlayerData& player = PlayerData::Instance();
    return {player.SpeedUpgradeLevel(), player.ShootingPowerUpgradeLevel(), player.AgilityUpgradeLevel(),
            player.StrengthUpgradeLevel(), player.IncomeUpgradeLevel()};
}

void UpgradeController::PopulateMetaData() {
    const GameConfig& config = GameConfig::Instance();
    const bool boids = GameController::BoidsEnabled();
    UpgradeState& state = Global<UpgradeState>();
    // Tuning and prices are chosen by the same flag, so they belong to the same mode. A reload can
    // change the price count, and with it MaxUpgradeLevel.
    state.MetaData = ParseOrDefault(boids ? config.BoidsUpgradesMetaData : config.UpgradesMetaData, ParseMetaData);
    state.BasePrices =
        ParseOrDefault(boids ? config.BoidsUpgradeBasePriceList : config.UpgradeBasePriceList, ParsePrices);
}

const UpgradesMetaData& UpgradeController::MetaData() {
    return Global<UpgradeState>().MetaData;
}

const UpgradeBasePrices& UpgradeController::BasePrices() {
    return Global<UpgradeState>().BasePrices;
}

} // namespace Game
