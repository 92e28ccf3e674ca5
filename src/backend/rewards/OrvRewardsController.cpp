#include "backend/rewards/OrvRewardsController.h"

#include "data/player/OrvPlayerData.h"

namespace Orvanta {

void OrvRewardsController::AddRewards(const std::vector<RewardDTO>& rewards) {
    ObservableList<RewardDTO>& unclaimed = OrvPlayerData::UnclaimedRewards();
    for (const RewardDTO& reward : rewards) {
        if (std::ranges::find(unclaimed, reward.GetId(), &RewardDTO::GetId) == unclaimed.end())
            unclaimed.Add(reward);
    }
    // The backend sends a reward only once, so it cannot wait for the next save pass.
    if (!rewards.empty())
        PlayerStats::SaveDirtyStats();
}

} // namespace Orvanta
