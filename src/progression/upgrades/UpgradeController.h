#pragma once

#include "data/models/GameUpgrades.h"
#include "data/models/UpgradeBasePrices.h"
#include "data/models/UpgradeData.h"
#include "data/models/UpgradesMetaData.h"
#include "engine/core/Event.h"
#include "progression/upgrades/Upgradable.h"

#include <memory>
#include <vector>

namespace Game {

/// The player's upgrades and their tuning. In the five-upgrade system each stat is bought on its own; in the three-row
/// system a row raises its two stats in turn, and a row that the player cannot afford, or every few levels one, is paid
/// for with a video. The screens only show the rows made here and call the purchase that each row carries.
class UpgradeController {
public:
    /// After every upgrade paid with coins: the row as it was, and as it is now.
    static inline Engine::StaticEvent<const UpgradeData&, const UpgradeData&> OnUpgraded;

    /// Brings the stored levels to the active system's scale, and loads the tuning now and before each match.
    static void Initialize();
    static bool Initialized();

    /// Initialised, and the player has reached the level that opens upgrades.
    static bool Enabled();

    /// All zero while not `Enabled`.
    static GameUpgrades GetPlayerUpgrades();

    // The five-upgrade system, in the order speed, shooting power, agility, strength, income.

    /// Bought with coins.
    static std::vector<UpgradeData> Enumerate(const GameUpgrades& upgrades);
    /// Without income, for another player's card.
    static std::vector<UpgradeData> EnumerateForProfile(const GameUpgrades& upgrades);
    /// Granted without coins.
    static std::vector<UpgradeData> EnumerateFree(const GameUpgrades& upgrades);

    static UpgradeData GetSpeed(const GameUpgrades& upgrades);
    static UpgradeData GetShooting(const GameUpgrades& upgrades);
    static UpgradeData GetAgility(const GameUpgrades& upgrades);
    static UpgradeData GetStrength(const GameUpgrades& upgrades);
    static UpgradeData GetIncome(const GameUpgrades& upgrades);
    static UpgradeData GetFreeSpeed(const GameUpgrades& upgrades);
    static UpgradeData GetFreeShooting(const GameUpgrades& upgrades);
    static UpgradeData GetFreeAgility(const GameUpgrades& upgrades);
    static UpgradeData GetFreeStrength(const GameUpgrades& upgrades);
    static UpgradeData GetFreeIncome(const GameUpgrades& upgrades);

    // The three-row system: Speed (speed and agility), Strength (shooting power and strength) and Income. `free` offers
    // a row for a video whatever the coins say.

    static std::vector<UpgradeData> EnumerateNewUpgrades(const GameUpgrades& upgrades, bool free);
    /// Speed and Strength.
    static std::vector<UpgradeData> EnumerateNewUpgradesForProfile(const GameUpgrades& upgrades, bool free);

    static UpgradeData GetSpeedAndAgility(const GameUpgrades& upgrades, bool free);
    static UpgradeData GetShootingAndStrength(const GameUpgrades& upgrades, bool free);
    static UpgradeData GetNewUpgradeIncome(const GameUpgrades& upgrades, bool free);

    /// A row at `level` that costs `price` is paid for with a video: when the coins do not reach it, and at every
    /// "nusFreeUpgradeInterval"th level.
    static bool CheckIsNextUpgradeShouldBeRewarded(float price, int level);

    /// Loads the tuning from the remote settings. A malformed setting is logged, and its default is used.
    static void PopulateMetaData();

    /// Empty until the tuning is loaded.
    static const UpgradesMetaData& MetaData();
    static const UpgradeBasePrices& BasePrices();

    /// The highest level in the five-upgrade system.
    static int MaxUpgradeLevel() { return BasePrices().Count(); }

    /// Stats that are upgraded once, now.
    template <class TStats>
    static std::unique_ptr<Upgradable<TStats, GameUpgrades>>
    CreateUpgradableStats(const TStats& stats, const GameUpgrades& upgrades,
                          std::type_identity_t<UpgradeHandler<TStats, GameUpgrades>> handler) {
        return std::make_unique<Upgradable<TStats, GameUpgrades>>(nullptr, stats, upgrades, std::move(handler));
    }
};

} // namespace Game
