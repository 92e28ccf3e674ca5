/*
 * Carries one reward to its popup under the name "OrvRewardPopup"; its CustomReward stays shared
 * with the reward it was copied from.
 */
#pragma once

#include "backend/rewards/RewardData.h"
#include "ui/navigation/PopupParams.h"

namespace Orvanta {

/// What a reward popup shows.
struct OrvRewardPopupParams : PopupParams {
    explicit OrvRewardPopupParams(RewardData reward) : PopupParams("OrvRewardPopup"), _reward(std::move(reward)) {}

    const RewardData& Reward() const { return _reward; }

private:
    RewardData _reward;
};

} // namespace Orvanta
