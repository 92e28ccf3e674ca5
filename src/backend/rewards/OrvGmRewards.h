#pragma once

#include <string>

namespace Orvanta {

/// Hands the rewards in the backend's replies to `OrvRewardsController`.
class OrvGmRewards {
public:
    OrvGmRewards();

    /// Stores the rewards in the text of a JSON array, without showing them. Any other text adds nothing.
    void PushRewardData(const std::string& rewardsData);
};

} // namespace Orvanta
