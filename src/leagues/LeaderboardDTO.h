#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The leaderboards' records as the backend sends them. A missing field reads as 0 or empty and an unknown one is
// ignored; a record with a field of the wrong kind reads as none.
namespace Orvanta {

struct LeaderboardDTO {
    int Id = 0;
    std::int64_t ExpiresOn = 0; ///< Unix milliseconds.
    std::uint32_t Level = 0;
    std::uint32_t GameId = 0;
    std::uint32_t Mode = 0;
    std::string Region;
    Engine::Json TotalReward; ///< A text that holds JSON, as the reply holds it (`Engine::Json::Carried`).
    int RewardedPlayerCount = 0;
    int PromotionRank = 0;
    int RelegationRank = 0;

    static std::optional<LeaderboardDTO> Read(const Engine::Json& json);
};

struct PlayerDTO {
    std::int64_t PlayerId = 0;
    std::uint32_t Rank = 0;
    std::uint32_t Score = 0;
    Engine::Json PlayerData; ///< A text that holds JSON, as the reply holds it (`Engine::Json::Carried`).

    static std::optional<PlayerDTO> Read(const Engine::Json& json);
};

struct RankingDTO {
    int LeaderboardId = 0;
    std::vector<PlayerDTO> Players; ///< Best rank first.

    static std::optional<RankingDTO> Read(const Engine::Json& json);
};

struct IncreaseScoreRankingDTO : RankingDTO {
    int PreviousRank = 0; ///< The player's, before the increase.

    static std::optional<IncreaseScoreRankingDTO> Read(const Engine::Json& json);
};

/// The readable records of a JSON array; none when it is no array.
template <class Record>
std::optional<std::vector<Record>> ReadRecords(const Engine::Json& array) {
    if (!array.IsArray())
        return std::nullopt;
    // One record for each item at most, without a vector of the items first: a long list of tiny items costs little.
    std::vector<Record> records;
    records.reserve(static_cast<size_t>(array.Size()));
    for (int index = 0; index < array.Size(); ++index) {
        if (std::optional<Record> record = Record::Read(array[index]))
            records.push_back(std::move(*record));
    }
    records.shrink_to_fit();
    return records;
}

} // namespace Orvanta
