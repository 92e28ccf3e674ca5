#pragma once

#include "backend/RewardDTO.h"
#include "backend/rewards/RewardData.h"
#include "engine/core/Event.h"

#include <vector>

namespace Orvanta {

/// Keeps the rewards that the backend has granted until the player has claimed them, and queues a popup for each.
class OrvRewardsController {
public:
    /// The most grants that wait to be claimed, those merged into another included. A player is on three boards at
    /// once, each paying once a season, so this is over thirty seasons left unclaimed. What is turned away may come
    /// again, as often as a server likes: the paid ones are all known (`PaidRewards`).
    static constexpr int MostWaiting = 100;

    /// A reward whose popup is waiting or open has grown by a merged arrival; the id.
    static inline Engine::StaticEvent<const std::string&> PendingRewardChanged;

    /// Stores the grants that are neither waiting nor paid, as far as there is room for them, each in the form the game
    /// writes. One that cannot be paid is not stored. Shows nothing.
    static void AddRewards(const std::vector<RewardDTO>& rewards);

    /// Queues a popup for each stored reward that has none waiting yet.
    static void NotifyRewards();
    static bool HasRewards();

    /// The stored rewards that are valid, as many as may wait, those that may be merged merged into the first of them
    /// (or, where the sum would not fit, into the last of them); those merged into another go to `mergedAway`.
    static std::vector<RewardData> ExtractAndMergeRewards(std::vector<RewardData>* mergedAway = nullptr);

    /// Stores these rewards in place of the others, and queues a popup for each that has none waiting.
    static void NotifyRewardsAsPack(const std::vector<RewardData>& rewardsList);

    /// Shows a reward that was granted here, without storing it.
    static void QuickReward(int rewardSource, std::shared_ptr<CustomRewardBase> reward);

    /// Takes the reward out of the store and remembers it as paid; an id that is not stored changes nothing.
    static void ClaimReward(const std::string& rewardId);

    /// The reward as it stands now, for a popup that is waiting or open; none for one that is not stored.
    /// Rewards that arrive while its popup waits are merged into it.
    static const RewardData* FindPending(const std::string& rewardId);
};

} // namespace Orvanta
