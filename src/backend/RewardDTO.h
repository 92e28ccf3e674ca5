#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>

namespace Orvanta {

/// A reward that the backend has granted, as it is sent and as it is stored until claimed.
struct RewardDTO {
    /// The only source of the rewards that a server grants; 0 is the game's own, a push notification's.
    static constexpr int LeagueSource = 1;

    int SourceType = 0; ///< 0 a push notification, 1 a league.
    int SourceId = 0;   ///< The grant's number within its source.
    std::string Reward; ///< JSON, whose members depend on the source type.
    /// Of a record from a server, its reward as it was read within its reply's budget, null where it did not read
    /// there: the reward is built from this reading, never from a second one. None for a record of the game's own.
    std::optional<Engine::Json> Content;

    /// "1:42": the same for all records of one grant.
    std::string GetId() const { return std::to_string(SourceType) + ":" + std::to_string(SourceId); }

    bool operator==(const RewardDTO& other) const = default;

    Engine::Json ToJson() const {
        return Engine::Json::Object({{"sourceType", SourceType}, {"sourceId", SourceId}, {"reward", Reward}});
    }

    static RewardDTO FromJson(const Engine::Json& json) {
        return {json["sourceType"].AsInt().value_or(0), json["sourceId"].AsInt().value_or(0),
                json["reward"].AsString().value_or("")};
    }

    /// Why a server's record is none, for a line in the log; empty when it is one.
    static std::string WireProblem(const Engine::Json& json) {
        if (!json.IsObject())
            return "it is not an object";
        for (const char* key : {"sourceType", "sourceId"}) {
            if (!json[key].IsNull() && !json[key].AsInt()) {
                return std::string("its \"") + key + "\", " + json[key].ToText().substr(0, 40) +
                       ", is not a whole number from -2147483648 to 2147483647";
            }
        }
        if (!json["reward"].IsNull() && !json["reward"].IsString())
            return "its \"reward\" is not a text";
        return "";
    }

    /// A record as a server sends it: a missing member reads as 0 or empty, but one of the wrong kind, or anything
    /// other than an object, gives none. Its reward is read once, within what is left of its reply's budget
    /// (`Engine::Json::Carried`), into `Content`; one that does not read there is a reward that cannot be paid.
    static std::optional<RewardDTO> FromWire(const Engine::Json& json) {
        if (!WireProblem(json).empty())
            return std::nullopt;
        RewardDTO record = FromJson(json);
        record.Content = json["reward"].Carried().value_or(Engine::Json());
        return record;
    }
};

} // namespace Orvanta
