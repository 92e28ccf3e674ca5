#pragma once

#include "leagues/LeaderboardParams.h"
#include "ui/navigation/PanelParams.h"

namespace Orvanta {

/// The League board after a match in which the player climbed.
struct LeaderboardProgressPanelParams : PanelParams {
    static constexpr const char* Type = "LeaderboardProgressPanel";

    explicit LeaderboardProgressPanelParams(LeaderboardParams data)
        : PanelParams(Type, NavigationType::Queue, PanelTransitionType::None), LeaderboardData(std::move(data)) {}

    LeaderboardParams LeaderboardData;
};

} // namespace Orvanta
