/*
 * Converts the backend's records into the data that the game works with, and a player's profile
 * back into JSON text. The prize pool and the player data arrive as JSON text inside a field, so
 * that second layer is parsed here, through `ParseCarriedObject`. Both ranking mappers share
 * `MapRows` and hand it their own answer to an unreadable row: one logs it and goes on, the other
 * throws and so gives up the whole ranking.
 */
#include "leagues/LeaderboardMappers.h"

#include "backend/OrvGmHelper.h"
#include "engine/core/Text.h"
#include "framework/DateTimeExtensions.h"
#include "framework/OrvLog.h"

namespace Orvanta {

using namespace Engine;

namespace {

// `Logged` asks this logger too, so its level also decides whether the messages of thrown errors
// carry the offending text.
const OrvLog Logger{"LeaderboardRankingDataMapper", DebugLevels::Info};

/// The object in a text that carries one, read within what is left of its reply's budget; null when the text is absent,
/// blank or "null", none when it is anything else.
std::optional<Json> ParseCarriedObject(const Json& text) {
    std::optional<Json> json = text.Carried();
    // Only a text that is not read is looked at again, as a copy may take megabytes.
    if (!json && (text.IsNull() || Text::Trim(text.AsString().value_or("")).empty()))
        json = Json();
    // Valid JSON is not enough: a text holding "[1]" parses, yet gives none.
    return json && (json->IsObject() || json->IsNull()) ? json : std::nullopt;
}

/// The text for a line, which may be megabytes: copied only while this logger writes errors.
std::string Logged(const Json& text) {
    return Logger.Writes(DebugLevels::Error) ? text.AsString().value_or("") : std::string();
}

// Id, rank and score come from the row itself, the rest from its carried JSON. A value there that
// does not convert falls back to 0 or an empty text instead of costing the row.
PlayerProfile ProfileOf(const PlayerDTO& row, const Json& data) {
    PlayerProfile profile{.PlayerId = row.PlayerId,
                          .Rank = row.Rank,
                          .Score = row.Score,
                          .PlayerName = data["playerName"].AsString().value_or(""),
                          .Region = data["region"].AsString().value_or(""),
                          .PlayerLevel = data["playerLevel"].AsInt().value_or(0),
                          .Upgrades = Game::GameUpgrades::FromJson(data["upg"])};
    for (const Json& item : data["items"].Items())
        profile.Items.push_back({item["type"].AsInt().value_or(0), item["id"].AsInt().value_or(0)});
    return profile;
}

// `onBadRow` may return, which skips the row, or throw, which abandons the ranking. A row whose
// data is absent, blank or "null" is skipped without a call. Players keep their own `Rank`, so
// positions may not match ranks: if the second of ranks 1, 2 and 3 has no data, rank 3 ends up at
// index 1.
LeaderboardRankingData MapRows(const RankingDTO& source, const std::function<void(const std::string&)>& onBadRow) {
    LeaderboardRankingData ranking{.Id = source.LeaderboardId};
    for (const PlayerDTO& row : source.Players) {
        const std::optional<Json> data = ParseCarriedObject(row.PlayerData);
        if (!data)
            onBadRow("Can not parse player data. " + Logged(row.PlayerData));
        else if (data->IsObject())
            ranking.Players.push_back(ProfileOf(row, *data));
    }
    return ranking;
}

} // namespace

LeaderboardData LeaderboardDataMapper::Map(const LeaderboardDTO& source) const {
    const std::optional<Json> pool = ParseCarriedObject(source.TotalReward);
    if (!pool)
        throw MappingError("its \"totalReward\" is not the JSON text of an object. " + Logged(source.TotalReward));
    const Json soft = (*pool)["soft"];
    if (const std::optional<std::string> problem = OrvGmHelper::WhyNotWhole32(soft)) {
        throw MappingError(
            fmt::format("the \"soft\" of its \"totalReward\", {}, {}.", OrvGmHelper::Shown(soft), *problem));
    }
    // The enum can hold a number that none of its names has, so the check must follow. It relies
    // on `League`, 2, being the last mode: 3 is refused.
    const LeaderboardModes mode{source.Mode};
    if (mode > LeaderboardModes::League)
        throw MappingError(fmt::format("its \"mode\", {}, is none of 0, 1 and 2.", source.Mode));

    return {.Id = source.Id,
            .ExpiresOn = DateTimeExtensions::FromUnixTimestamp(source.ExpiresOn),
            .Level = source.Level,
            .GameId = source.GameId,
            .Mode = mode,
            .Region = source.Region,
            .TotalReward = {soft.AsInt().value_or(0)},
            .RewardedPlayerCount = source.RewardedPlayerCount,
            .PromotionRank = source.PromotionRank,
            .RelegationRank = source.RelegationRank};
}

LeaderboardRankingData LeaderboardRankingDataMapper::Map(const RankingDTO& source) const {
    return MapRows(source, [](const std::string& problem) { Logger.Error(problem); });
}

LeaderboardRankingData IncreaseScoreRankingDataMapper::Map(const IncreaseScoreRankingDTO& source) const {
    // The exception leaves `MapRows` at the first bad row, so no partial ranking is returned.
    LeaderboardRankingData ranking = MapRows(source, [](const std::string& problem) { throw MappingError(problem); });
    ranking.PreviousRank = source.PreviousRank;
    return ranking;
}

// The keys must stay the same as those that `ProfileOf` reads. Id, rank and score are not written,
// as a row carries them outside this text.
std::string PlayerDTOMapper::Map(const PlayerProfile& source) const {
    Json items = Json::Array();
    for (const Item& item : source.Items)
        items.Add(Json::Object({{"type", item.Type}, {"id", item.Id}}));
    const Json data = Json::Object({{"region", source.Region},
                                    {"playerName", source.PlayerName},
                                    {"playerLevel", source.PlayerLevel},
                                    {"items", items},
                                    {"upg", source.Upgrades.ToJson()}});
    return data.ToText();
}

} // namespace Orvanta
