/*
 * Ties the backend's modules to one shared object per type through Global, so repeated calls of an
 * accessor give the same instance and callers own nothing.
 */
#include "backend/OrvGm.h"

#include "backend/OrvGmRemoteSettings.h"
#include "backend/OrvGmReporting.h"
#include "backend/progress/OrvGmPlayerProgress.h"
#include "backend/promotion/OrvGmCrossPromotion.h"
#include "backend/rewards/OrvGmRewards.h"
#include "backend/tuning/OrvGmLiveTune.h"
#include "data/stats/OrvGmPlayerStats.h"
#include "engine/core/Global.h"
#include "leagues/OrvGmLeaderboard.h"

namespace Orvanta {

using Engine::Global;

// The calls are made for their side effect, as the first one creates the module. A module asked
// for earlier already exists, and its place in the order was set by that earlier call.
void OrvGm::CreateModules() {
    Reporting();
    LiveTune();
    RemoteStats();
    CrossPromotion();
    PlayerProgress();
    Leaderboard();
    Rewards();
}

OrvRemoteSettingsProvider& OrvGm::RemoteSettings() {
    return Global<OrvGmRemoteSettings>();
}

OrvGmReporting& OrvGm::Reporting() {
    return Global<OrvGmReporting>();
}

OrvGmLiveTune& OrvGm::LiveTune() {
    return Global<OrvGmLiveTune>();
}

OrvGmPlayerStats& OrvGm::RemoteStats() {
    return Global<OrvGmPlayerStats>();
}

OrvGmCrossPromotion& OrvGm::CrossPromotion() {
    return Global<OrvGmCrossPromotion>();
}

OrvGmPlayerProgress& OrvGm::PlayerProgress() {
    return Global<OrvGmPlayerProgress>();
}

OrvGmLeaderboard& OrvGm::Leaderboard() {
    return Global<OrvGmLeaderboard>();
}

OrvGmRewards& OrvGm::Rewards() {
    return Global<OrvGmRewards>();
}

} // namespace Orvanta
