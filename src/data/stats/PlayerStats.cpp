/*
 * Fills the stats table from the preferences and writes changed stats back. Initialization loads
 * first, then ties saving to pause, quit and a timed loop, which all go through the same pass over
 * the dirty stats. Typed access by key reaches the table through the lookup here.
 */
#include "data/stats/PlayerStats.h"

#include "data/PlayerData.h"
#include "engine/core/Log.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "match/GameBaseController.h"

namespace Orvanta {

using namespace Engine;
using Game::PlayerData;

namespace {

constexpr float SaveIntervalSeconds = 15.0f;

const OrvLog Logger{"PlayerStats", DebugLevels::Info};

void LoadStats() {
    for (const auto& [key, stat] : PlayerData::Stats()) {
        Logger.Debug("Populating " + key);
        if (!Preferences::HasKey(key))
            stat->Save(key);
        else if (!stat->Load(key))
            Log::Notice("The saved value of " + key + " cannot be read; its default is used.");
    }
}

Routine SaveLoop() {
    while (true) {
        // Saving comes before the wait, so a list that loading cut to its newest items, and so
        // marked dirty, is written in the first pass.
        PlayerStats::SaveDirtyStats();
        co_await RealSeconds(SaveIntervalSeconds);
    }
}

void OnPauseStateChanged(bool isPaused) {
    if (isPaused)
        PlayerStats::SaveDirtyStats();
}

} // namespace

void PlayerStats::Initialize() {
    Preferences::Transaction(LoadStats);
    GameBaseController::PauseStateChanged.Subscribe(&OnPauseStateChanged);
    GameBaseController::ApplicationQuit.Subscribe(&SaveDirtyStats);
    CoroutineController::StartCoroutine(SaveLoop());
}

bool PlayerStats::TrySaveDirtyStats() {
    const bool isSaved = Preferences::Transaction([] {
        for (const auto& [key, stat] : PlayerData::Stats()) {
            if (stat->IsDirty())
                stat->Save(key);
        }
    });
    if (!isSaved)
        return false;
    // The flags are cleared only once the transaction has succeeded; clearing them while writing
    // would drop the changes of a failed one from the next pass.
    for (const auto& [key, stat] : PlayerData::Stats())
        stat->SetDirty(false);
    return true;
}

BaseStat& PlayerStats::Find(const std::string& statKey) {
    return PlayerData::Stats()[statKey];
}

void PlayerStats::ReportMissing(const std::string& statKey) {
    Logger.Error(statKey + " does NOT exist in DefaultPlayerStats.");
}

} // namespace Orvanta
