#pragma once

#include "data/models/GameUpgrades.h"
#include "data/models/UpgradeBasePrices.h"
#include "data/models/UpgradesMetaData.h"
#include "progression/upgrades/Upgradable.h"

#include <memory>

namespace Game {

/// The player's upgrades and their tuning.
// TODO: the rows (Enumerate, EnumerateNewUpgrades and their builders), the purchases and OnUpgraded
class UpgradeController {
public:
    /// Brings the stored levels to the active system's scale, and loads the tuning now and before each match.
    static void Initialize();
    static bool Initialized();

    /// Initialised, and the player has reached the level that opens upgrades.
    static bool Enabled();

    /// All zero while not `Enabled`.
    static GameUpgrades GetPlayerUpgrades();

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
