#include "backend/OrvGm.h"

#include "backend/tuning/OrvGmLiveTune.h"
#include "data/config/OrvGmRemoteSettings.h"
#include "data/stats/OrvGmPlayerStats.h"
#include "engine/core/Global.h"

namespace Orvanta {

using Engine::Global;

void OrvGm::CreateModules() {
    LiveTune();
    RemoteStats();
}

OrvRemoteSettingsProvider& OrvGm::RemoteSettings() {
    return Global<OrvGmRemoteSettings>();
}

OrvGmLiveTune& OrvGm::LiveTune() {
    return Global<OrvGmLiveTune>();
}

OrvGmPlayerStats& OrvGm::RemoteStats() {
    return Global<OrvGmPlayerStats>();
}

} // namespace Orvanta
