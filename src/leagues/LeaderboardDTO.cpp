#include "leagues/LeaderboardDTO.h"

#include <utility>

namespace Orvanta {

using Engine::Json;

namespace {

/// Fills a record's fields from a JSON object and notices any that does not fit.
class RecordReader {
public:
    explicit RecordReader(const Json& json) : _json(json), _isSound(json.IsObject()) {}

    template <class Field>
    void operator()(std::string_view name, Field& field) {
        if (const Json value = _json[name]; !value.IsNull() && !Take(value, field))
            _isSound = false;
    }

    template <class Record>
    std::optional<Record> Result(Record& record) const {
        return _isSound ? std::optional(std::move(record)) : std::nullopt;
    }

private:
    template <std::integral Integer>
    static bool Take(const Json& value, Integer& field) {
        const std::optional<std::int64_t> number = value.AsLong();
        field = static_cast<Integer>(number.value_or(0));
        return number && std::in_range<Integer>(*number);
    }

    static bool Take(const Json& value, std::string& field) {
        field = value.AsString().value_or("");
        return value.IsString();
    }

    /// The text itself, so that the JSON in it is read within its reply's budget.
    static bool Take(const Json& value, Json& field) {
        field = value;
        return value.IsString();
    }

    static bool Take(const Json& value, std::vector<PlayerDTO>& field) {
        field = ReadRecords<PlayerDTO>(value).value_or(std::vector<PlayerDTO>());
        return value.IsArray();
    }

    const Json& _json;
    bool _isSound;
};

} // namespace

std::optional<LeaderboardDTO> LeaderboardDTO::Read(const Json& json) {
    LeaderboardDTO board;
    RecordReader read(json);
    read("id", board.Id);
    read("expiresOn", board.ExpiresOn);
    read("level", board.Level);
    read("gameId", board.GameId);
    read("mode", board.Mode);
    read("region", board.Region);
    read("totalReward", board.TotalReward);
    read("rewardedPlayerCount", board.RewardedPlayerCount);
    read("promotionRank", board.PromotionRank);
    read("relegationRank", board.RelegationRank);
    return read.Result(board);
}

std::optional<PlayerDTO> PlayerDTO::Read(const Json& json) {
    PlayerDTO player;
    RecordReader read(json);
    read("playerId", player.PlayerId);
    read("rank", player.Rank);
    read("score", player.Score);
    read("playerData", player.PlayerData);
    return read.Result(player);
}

std::optional<RankingDTO> RankingDTO::Read(const Json& json) {
    RankingDTO ranking;
    RecordReader read(json);
    read("leaderboardId", ranking.LeaderboardId);
    read("players", ranking.Players);
    return read.Result(ranking);
}

std::optional<IncreaseScoreRankingDTO> IncreaseScoreRankingDTO::Read(const Json& json) {
    IncreaseScoreRankingDTO ranking;
    RecordReader read(json);
    read("leaderboardId", ranking.LeaderboardId);
    read("players", ranking.Players);
    read("previousRank", ranking.PreviousRank);
    return read.Result(ranking);
}

} // namespace Orvanta
