#pragma once

#include "engine/core/Json.h"

namespace Orvanta {

/// Hands the rewards in the backend's replies to `OrvRewardsController`.
class OrvGmRewards {
public:
    OrvGmRewards();

    /// Stores the rewards of a reply's member, without showing them: a text that holds a JSON array, read within what
    /// is left of the reply's budget. A member of any other kind adds nothing, and a text that cannot be read says so.
    void PushRewardData(const Engine::Json& rewardsData);
};

} // namespace Orvanta
