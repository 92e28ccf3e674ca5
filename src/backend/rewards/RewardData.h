#pragma once

#include "backend/rewards/CustomRewardBase.h"

#include <memory>
#include <string>

namespace Orvanta {

/// A granted reward as the game handles it.
struct RewardData {
    RewardData() = default;
    RewardData(int sourceType, int sourceId, std::shared_ptr<CustomRewardBase> reward = nullptr)
        : SourceType(sourceType), SourceId(sourceId), CustomReward(std::move(reward)) {}

    int SourceType = 0;
    int SourceId = 0;
    std::shared_ptr<CustomRewardBase> CustomReward; ///< None for a kind that the game does not know.

    /// Built like `RewardDTO::GetId`.
    std::string GetId() const { return std::to_string(SourceType) + ":" + std::to_string(SourceId); }

    bool Validate() const { return CustomReward && CustomReward->Validate(); }
};

} // namespace Orvanta
