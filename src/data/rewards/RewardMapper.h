#pragma once

#include "backend/RewardDTO.h"
#include "backend/rewards/CustomRewardBase.h"
#include "framework/OrvTypeMapper.h"

#include <memory>

namespace Game {

/// Reads a stored record's content as the kind of its source: league rewards, the only kind that is stored.
class RewardMapper : public Orvanta::ObjectMapper<Orvanta::RewardDTO, std::shared_ptr<Orvanta::CustomRewardBase>> {
public:
    /// None for any other source, and for content that is not a league reward: a record's reading where it has one
    /// (`RewardDTO::Content`), else its text.
    std::shared_ptr<Orvanta::CustomRewardBase> Map(const Orvanta::RewardDTO& source) const override;
};

} // namespace Game
