#pragma once

#include "framework/OrvTypeMapper.h"
#include "leagues/LeaderboardDTO.h"
#include "leagues/LeaderboardData.h"

#include <stdexcept>

namespace Orvanta {

/// A record from the backend makes no sense.
class MappingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a `MappingError` for an unknown mode and for a prize pool that is not JSON.
class LeaderboardDataMapper final : public ObjectMapper<LeaderboardDTO, LeaderboardData> {
public:
    LeaderboardData Map(const LeaderboardDTO& source) const override;
};

/// Leaves out the rows whose player data cannot be read.
class LeaderboardRankingDataMapper final : public ObjectMapper<RankingDTO, LeaderboardRankingData> {
public:
    LeaderboardRankingData Map(const RankingDTO& source) const override;
};

/// Throws a `MappingError` when a row's player data is not JSON.
class IncreaseScoreRankingDataMapper final : public ObjectMapper<IncreaseScoreRankingDTO, LeaderboardRankingData> {
public:
    LeaderboardRankingData Map(const IncreaseScoreRankingDTO& source) const override;
};

/// Writes the player-data JSON by which the backend and other players know a player.
class PlayerDTOMapper final : public ObjectMapper<PlayerProfile, std::string> {
public:
    std::string Map(const PlayerProfile& source) const override;
};

} // namespace Orvanta
