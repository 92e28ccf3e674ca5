/*
 * Connects the typed access by key to the table of stats that live for one run, and logs failed
 * writes.
 */
#include "data/stats/TempStats.h"

#include "data/PlayerData.h"
#include "framework/OrvLog.h"

namespace Orvanta {
namespace {

const OrvLog Logger{"TempStats", DebugLevels::Info};

} // namespace

BaseStat& TempStats::Find(const std::string& statKey) {
    return Game::PlayerData::TmpStats()[statKey];
}

void TempStats::ReportMissing(const std::string& statKey) {
    Logger.Error(statKey + " does NOT exist in DefaultPlayerStats.");
}

} // namespace Orvanta
