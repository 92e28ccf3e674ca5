/*
 * Converts the stored upgrade levels between two scales by multiplying or dividing each by its own
 * factor, and records the present scale in a PlayerData flag. Migrate and Revoke do not check that
 * flag, so the caller must: migrating twice would turn level 3 into 15 and then 75.
 */
#include "data/migrations/NewUpgradeSystemMigration.h"

#include "data/PlayerData.h"
#include "engine/core/Log.h"
#include "progression/tutorials/TutorialController.h"

#include <algorithm>
#include <limits>

namespace Game::NewUpgradeSystemMigration {

using Engine::Log;
using Orvanta::PlayerStats;

namespace {

struct LevelStat {
    const char* Key;
    int Scale; ///< New levels to one old level.

    int Level() const { return PlayerStats::Get<int>(Key); }
};

constexpr LevelStat LevelStats[] = {
    {"ShootingPowerUpgradeLevel", 5}, {"SpeedUpgradeLevel", 5},   {"AgilityUpgradeLevel", 5},
    {"StrengthUpgradeLevel", 5},      {"IncomeUpgradeLevel", 10},
};

} // namespace

void Migrate() {
    for (const LevelStat& stat : LevelStats) {
        // The clamp keeps the product within int: for scale 5 the limit is 429496729, which gives
        // 2147483645. Negative levels become 0.
        const int largestScalable = std::numeric_limits<int>::max() / stat.Scale;
        PlayerStats::Set(stat.Key, std::clamp(stat.Level(), 0, largestScalable) * stat.Scale);
    }
    Log::Message("<color=yellow> New upgrade levels migration completed </color>");
    PlayerData::Instance().SetNewUpgradeSystemMigrationComplete(true);
}

void Revoke() {
    // Integer division: at scale 5, level 17 becomes 3 and level 4 becomes 0.
    for (const LevelStat& stat : LevelStats)
        PlayerStats::Set(stat.Key, stat.Level() / stat.Scale);
    Log::Message("<color=yellow> Old upgrade levels migration completed </color>");
    PlayerData::Instance().SetNewUpgradeSystemMigrationComplete(false);
}

void MigrateTutorials() {
    PlayerData& player = PlayerData::Instance();
    // Only the sign matters, so this works in either scale. Without an upgrade the flag stays
    // unset, and a later call checks again.
    const bool hasUpgraded = std::ranges::any_of(LevelStats, [](const LevelStat& stat) { return stat.Level() > 0; });
    if (player.NewUpgradeSystemTutorialsMigrationComplete() || !hasUpgraded)
        return;
    TutorialController::MarkAllTutorialsCompleted();
    player.SetNewUpgradeSystemTutorialsMigrationComplete(true);
}

} // namespace Game::NewUpgradeSystemMigration
