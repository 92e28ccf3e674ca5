/*
 * Turns the backend's JSON into leaderboard records and rejects a record whole when one of its
 * fields does not fit. Each `Read` starts from a default record, passes its fields one by one
 * through a `RecordReader`, and takes the outcome from `Result`. The type of the field picks the
 * `Take` overload that converts and checks the value. `ReadRecords` in the header calls these
 * `Read` functions for the items of an array, and a ranking calls back into it for its rows.
 */
#include "leagues/LeaderboardDTO.h"

#include "backend/OrvGmHelper.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <limits>
#include <utility>

namespace Orvanta {

using Engine::Json;

namespace {

/// Fills a record's fields from a JSON object and notices the first that does not fit.
class RecordReader {
public:
    explicit RecordReader(const Json& json) : _json(json) {
        // Noted before any field is read, so no later problem with a field can replace it.
        if (!json.IsObject())
            _problem = "it is not an object";
    }

    template <class Field>
    void operator()(std::string_view name, Field& field) {
        const Json value = _json[name];
        if (value.IsNull())
            return;
        // `Take` still runs after an earlier problem, but only the first problem is kept for the
        // message.
        if (std::optional<std::string> problem = Take(value, field); problem && _problem.empty())
            _problem = fmt::format("its \"{}\", {}, {}", name, OrvGmHelper::Shown(value), *problem);
    }

    template <class Record>
    RecordReading<Record> Result(Record& record) const {
        if (!_problem.empty())
            return {.Problem = _problem};
        // Empties the caller's record, so this has to be the last step of a `Read`.
        return {.Record = std::move(record)};
    }

private:
    template <std::integral Integer>
    static std::optional<std::string> Take(const Json& value, Integer& field) {
        const std::optional<std::int64_t> number = value.AsLong();
        // The cast may wrap, as 4294967290 does to -6 in an `int`; the range check below then
        // reports it, and `Result` withholds the record.
        field = static_cast<Integer>(number.value_or(0));
        if (!number)
            return "is not a whole number";
        if (!std::in_range<Integer>(*number)) {
            return fmt::format("lies outside {} to {}", std::numeric_limits<Integer>::min(),
                               std::numeric_limits<Integer>::max());
        }
        return std::nullopt;
    }

    static std::optional<std::string> Take(const Json& value, std::string& field) {
        field = value.AsString().value_or("");
        return value.IsString() ? std::nullopt : std::optional<std::string>("is not a text");
    }

    /// The text itself, so that the JSON in it is read within its reply's budget.
    static std::optional<std::string> Take(const Json& value, Json& field) {
        field = value;
        return value.IsString() ? std::nullopt : std::optional<std::string>("is not a text");
    }

    static std::optional<std::string> Take(const Json& value, std::vector<PlayerDTO>& field) {
        // An unreadable row is left out on its own and the ranking survives; only a value that is
        // no array spoils the whole ranking.
        field = ReadRecords<PlayerDTO>(value).value_or(std::vector<PlayerDTO>());
        return value.IsArray() ? std::nullopt : std::optional<std::string>("is not an array");
    }

    // A reference, not a copy: the JSON must outlive the reader.
    const Json& _json;
    std::string _problem;
};

} // namespace

RecordReading<LeaderboardDTO> LeaderboardDTO::Read(const Json& json) {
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

RecordReading<PlayerDTO> PlayerDTO::Read(const Json& json) {
    PlayerDTO player;
    RecordReader read(json);
    read("playerId", player.PlayerId);
    read("rank", player.Rank);
    read("score", player.Score);
    read("playerData", player.PlayerData);
    return read.Result(player);
}

RecordReading<RankingDTO> RankingDTO::Read(const Json& json) {
    RankingDTO ranking;
    RecordReader read(json);
    read("leaderboardId", ranking.LeaderboardId);
    read("players", ranking.Players);
    return read.Result(ranking);
}

RecordReading<IncreaseScoreRankingDTO> IncreaseScoreRankingDTO::Read(const Json& json) {
    IncreaseScoreRankingDTO ranking;
    RecordReader read(json);
    // The two inherited fields are read again here, as `RankingDTO::Read` returns a plain
    // `RankingDTO` with no place for the previous rank.
    read("leaderboardId", ranking.LeaderboardId);
    read("players", ranking.Players);
    read("previousRank", ranking.PreviousRank);
    return read.Result(ranking);
}

void TellLeftOut(const char* kind, int index, int count, const std::string& problem) {
    // `index` counts from 0 and the line from 1: index 0 of 3 is told as "1 of 3".
    Engine::Log::Notice(fmt::format("The server's {} {} of {} is left out: {}.", kind, index + 1, count, problem));
}

// With five unreadable records, `ReadRecords` gives the first three a line each and calls this
// once with 2.
void TellMoreLeftOut(const char* kinds, int more) {
    Engine::Log::Notice(
        fmt::format("{} more of the server's {} are left out, for the same reasons or others.", more, kinds));
}

} // namespace Orvanta
