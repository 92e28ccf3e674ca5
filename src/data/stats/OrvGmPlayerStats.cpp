/*
 * Loads the stats as soon as an instance is constructed and lets other code wait for that. The
 * connection only decides whether a warning is logged. A global flag separates callers that run at
 * once from those that wait for the event.
 */
#include "data/stats/OrvGmPlayerStats.h"

#include "data/stats/PlayerStats.h"
#include "engine/core/Global.h"
#include "framework/OrvLog.h"
#include "services/InternetConnectionController.h"

namespace Orvanta {
namespace {

const OrvLog Logger{"OrvGmPlayerStats", DebugLevels::Info};

struct LoadState {
    bool IsInitialized = false;
};

} // namespace

OrvGmPlayerStats::OrvGmPlayerStats() {
    if (!InternetConnectionController::HasConnection())
        Logger.Warning("No connection. Stats are read from the local store.");
    InitializeInOfflineMode();
}

bool OrvGmPlayerStats::IsInitialized() {
    return Engine::Global<LoadState>().IsInitialized;
}

void OrvGmPlayerStats::DoAfterInitialized(std::function<void()> action) {
    if (IsInitialized())
        action();
    else
        Updated.SubscribeOnce(nullptr, std::move(action));
}

void OrvGmPlayerStats::InitializeInOfflineMode() {
    PlayerStats::Initialize();
    // Set before the event, so that a listener asking again runs its action directly.
    Engine::Global<LoadState>().IsInitialized = true;
    Updated.Raise();
}

} // namespace Orvanta
