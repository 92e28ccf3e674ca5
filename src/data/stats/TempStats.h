#pragma once

#include "data/stats/StatStore.h"

namespace Orvanta {

/// The stats that last for one run, `PlayerData::TmpStats()`. They are never loaded or saved.
class TempStats : public StatStore<TempStats> {
private:
    friend StatStore;

    /// Only a failed `Set` is logged.
    static constexpr bool ReportsMissingOnGet = false;

    static BaseStat& Find(const std::string& statKey);
    static void ReportMissing(const std::string& statKey);
};

} // namespace Orvanta
