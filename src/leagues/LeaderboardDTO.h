#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The leaderboards' records as the backend sends them. A missing field reads as 0 or empty and an unknown one is
// ignored; a record with a field of the wrong kind, or a number outside its field's range, reads as none.
namespace Orvanta {

/// A record as it was read, or what kept it from being read: "its "id", 4294967290, lies outside …".
template <class Read>
struct RecordReading {
    std::optional<Read> Record;
    std::string Problem;
};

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

    static constexpr const char* Kind = "board";
    static constexpr const char* Kinds = "boards";
    static RecordReading<LeaderboardDTO> Read(const Engine::Json& json);
};

struct PlayerDTO {
    std::int64_t PlayerId = 0;
    std::uint32_t Rank = 0;
    std::uint32_t Score = 0;
    Engine::Json PlayerData; ///< A text that holds JSON, as the reply holds it (`Engine::Json::Carried`).

    static constexpr const char* Kind = "row of a ranking";
    static constexpr const char* Kinds = "rows of a ranking";
    static RecordReading<PlayerDTO> Read(const Engine::Json& json);
};

struct RankingDTO {
    int LeaderboardId = 0;
    std::vector<PlayerDTO> Players; ///< Best rank first.

    static constexpr const char* Kind = "ranking";
    static constexpr const char* Kinds = "rankings";
    static RecordReading<RankingDTO> Read(const Engine::Json& json);
};

struct IncreaseScoreRankingDTO : RankingDTO {
    int PreviousRank = 0; ///< The player's, before the increase.

    static RecordReading<IncreaseScoreRankingDTO> Read(const Engine::Json& json);
};

void TellLeftOut(const char* kind, int index, int count, const std::string& problem);
void TellMoreLeftOut(const char* kinds, int more);

/// The readable records of a JSON array; none when it is no array. Standard error hears of each record left out, of the
/// first few in a line each.
template <class Record>
std::optional<std::vector<Record>> ReadRecords(const Engine::Json& array) {
    constexpr int mostTold = 3;
    if (!array.IsArray())
        return std::nullopt;
    // One record for each item at most, without a vector of the items first: a long list of tiny items costs little.
    std::vector<Record> records;
    records.reserve(static_cast<size_t>(array.Size()));
    int leftOut = 0;
    for (int index = 0; index < array.Size(); ++index) {
        RecordReading<Record> reading = Record::Read(array[index]);
        if (reading.Record) {
            records.push_back(std::move(*reading.Record));
        } else if (++leftOut <= mostTold) {
            TellLeftOut(Record::Kind, index, array.Size(), reading.Problem);
        }
    }
    if (leftOut > mostTold)
        TellMoreLeftOut(Record::Kinds, leftOut - mostTold);
    records.shrink_to_fit();
    return records;
}

} // namespace Orvanta
