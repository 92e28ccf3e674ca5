/*
 * Turns records of source type 1 into league rewards, preferring content that is already parsed to
 * the record's text.
 */
#include "data/rewards/RewardMapper.h"

#include "data/rewards/LeagueReward.h"

namespace Game {

std::shared_ptr<Orvanta::CustomRewardBase> RewardMapper::Map(const Orvanta::RewardDTO& source) const {
    constexpr int league = 1;
    if (source.SourceType != league)
        return nullptr;
    return source.Content ? LeagueReward::FromJson(*source.Content) : LeagueReward::FromText(source.Reward);
}

} // namespace Game
