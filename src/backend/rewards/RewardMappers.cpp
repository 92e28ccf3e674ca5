/*
 * Turns a stored record into a reward and back; source type and id pass unchanged, while the
 * content goes between JSON text and an object.
 */
#include "backend/rewards/RewardMappers.h"

namespace Orvanta {

RewardData RewardDTOMapper::Map(const RewardDTO& source) const {
    using ContentMapper = ObjectMapper<RewardDTO, std::shared_ptr<CustomRewardBase>>;
    const std::shared_ptr<ContentMapper> content =
        OrvTypeMapper::GetMapper<RewardDTO, std::shared_ptr<CustomRewardBase>>();
    // Without a content mapper the reward has no content and fails its validation.
    return {source.SourceType, source.SourceId, content ? content->Map(source) : nullptr};
}

RewardDTO RewardDTOReverseMapper::Map(const RewardData& source) const {
    return {source.SourceType, source.SourceId,
            source.CustomReward ? source.CustomReward->ToJson().ToText() : std::string("{}")};
}

} // namespace Orvanta
