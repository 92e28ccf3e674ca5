#pragma once

#include "engine/core/Event.h"
#include "services/ads/AdFormat.h"

#include <string>

namespace Orvanta {

/// The framework's layer over the ad service. The text in its events is the ad unit's key.
// TODO: all but these two events; each impression goes to OrvGm::Reporting().UpdateEstimatedAdRevenue
class OrvAd {
public:
    static inline Engine::StaticEvent<AdFormat, const std::string&, AdNetworkResult> AdRequestResult;
    static inline Engine::StaticEvent<AdFormat, const std::string&> AdStarted; ///< Full-screen ads only.
};

} // namespace Orvanta
