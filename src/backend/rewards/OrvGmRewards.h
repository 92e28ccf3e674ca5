#pragma once

#include "engine/core/Json.h"

namespace Orvanta {

/// Hands the rewards in the backend's replies to `OrvRewardsController`.
class OrvGmRewards {
public:
    OrvGmRewards();

    /// Stores the rewards of a reply's member, without showing them: a JSON array, or a text that holds one, read
    /// within what is left of the reply's budget. Anything else adds nothing, and a text that cannot be read says so.
    void PushRewardData(const Engine::Json& rewardsData);
};

} // namespace Orvanta
