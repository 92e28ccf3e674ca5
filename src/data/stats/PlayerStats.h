#pragma once

#include "data/stats/StatStore.h"

namespace Orvanta {

/// The stats that outlast the run, `PlayerData::Stats()`. They hold their defaults until they are loaded.
class PlayerStats : public StatStore<PlayerStats> {
public:
    /// Loads every stat, storing the default of an absent one. From then on changed stats are saved every 15 seconds,
    /// on pause and on quit.
    static void Initialize();

    /// Writes all changed stats in one transaction. When that fails they stay dirty for the next pass.
    static void SaveDirtyStats() { (void)TrySaveDirtyStats(); }

    /// `SaveDirtyStats`, telling whether everything is on disk now.
    [[nodiscard]] static bool TrySaveDirtyStats();

private:
    friend StatStore;

    static constexpr bool ReportsMissingOnGet = true;

    static BaseStat& Find(const std::string& statKey);
    static void ReportMissing(const std::string& statKey);
};

} // namespace Orvanta
