#pragma once

#include "backend/RewardDTO.h"

#include <vector>

namespace Orvanta {

/// Keeps the rewards that the backend has granted until the player has claimed them.
// TODO: merging, notifying through popups, QuickReward and claiming
class OrvRewardsController {
public:
    /// Stores the grants that are not stored yet. Shows nothing.
    static void AddRewards(const std::vector<RewardDTO>& rewards);
};

} // namespace Orvanta
