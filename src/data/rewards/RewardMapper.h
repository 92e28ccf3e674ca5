#pragma once

#include "backend/RewardDTO.h"
#include "backend/rewards/CustomRewardBase.h"
#include "framework/OrvTypeMapper.h"

#include <memory>

namespace Game {

/// Reads a stored record's content as the kind of its source: league rewards, the only kind that is stored.
class RewardMapper : public Orvanta::ObjectMapper<Orvanta::RewardDTO, std::shared_ptr<Orvanta::CustomRewardBase>> {
public:
    /// None for any other source, and for a text that is not a league reward.
    std::shared_ptr<Orvanta::CustomRewardBase> Map(const Orvanta::RewardDTO& source) const override;
};

} // namespace Game
