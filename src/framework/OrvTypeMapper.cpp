/*
 * Keeps a table of factories, keyed by the type `ObjectMapper<TSource, TTarget>`, from which
 * `GetMapper` gets its converters. The templates in the header turn a pair of types into that key,
 * and the functions here store or look up the factory behind it.
 */
#include "framework/OrvTypeMapper.h"

#include "backend/rewards/RewardMappers.h"
#include "data/rewards/RewardMapper.h"
#include "engine/core/Global.h"
#include "leagues/LeaderboardMappers.h"

#include <stdexcept>
#include <unordered_map>

namespace Orvanta {

struct OrvTypeMapper::Registry {
    Registry() { PopulateMappers(); }

    std::unordered_map<std::type_index, Factory> Factories;
};

void OrvTypeMapper::Register(std::type_index pair, Factory factory) {
    // `emplace` leaves an existing factory in place, so a failed registration changes nothing.
    if (!Engine::Global<Registry>().Factories.emplace(pair, std::move(factory)).second)
        throw std::invalid_argument("That pair of types already has a mapper.");
}

std::shared_ptr<ObjectMapperBase> OrvTypeMapper::Create(std::type_index pair) {
    const auto& factories = Engine::Global<Registry>().Factories;
    const auto factory = factories.find(pair);
    // The factory runs at each call, so callers do not share a mapper.
    return factory == factories.end() ? nullptr : factory->second();
}

void OrvTypeMapper::PopulateMappers() {
    RegisterMapper<LeaderboardDTO, LeaderboardData, LeaderboardDataMapper>();
    RegisterMapper<RankingDTO, LeaderboardRankingData, LeaderboardRankingDataMapper>();
    // The target is the same as in the line above, but the source differs, so the keys do not
    // clash.
    RegisterMapper<IncreaseScoreRankingDTO, LeaderboardRankingData, IncreaseScoreRankingDataMapper>();
    RegisterMapper<PlayerProfile, std::string, PlayerDTOMapper>();
    RegisterMapper<RewardDTO, std::shared_ptr<CustomRewardBase>, Game::RewardMapper>();
    OrvRewardsMappingConfig::RegisterBaseRewardTypeMappers();
}

void OrvTypeMapper::OrvRewardsMappingConfig::RegisterBaseRewardTypeMappers() {
    RegisterMapper<RewardDTO, RewardData, RewardDTOMapper>();
    // Lookup is by exact pair, so the way back needs its own entry.
    RegisterMapper<RewardData, RewardDTO, RewardDTOReverseMapper>();
}

} // namespace Orvanta
