#pragma once

#include "backend/RewardDTO.h"
#include "backend/rewards/RewardData.h"
#include "framework/OrvTypeMapper.h"

namespace Orvanta {

/// The stored record as a reward, whose content the mapper registered for `RewardDTO` to `CustomRewardBase` reads.
class RewardDTOMapper : public ObjectMapper<RewardDTO, RewardData> {
public:
    RewardData Map(const RewardDTO& source) const override;
};

/// The reward as a record, with its content as JSON text.
class RewardDTOReverseMapper : public ObjectMapper<RewardData, RewardDTO> {
public:
    RewardDTO Map(const RewardData& source) const override;
};

} // namespace Orvanta
