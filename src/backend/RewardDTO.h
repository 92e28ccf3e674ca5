#pragma once

#include "engine/core/Json.h"

#include <string>

namespace Orvanta {

/// A reward that the backend has granted, as it is sent and as it is stored until claimed.
struct RewardDTO {
    int SourceType = 0; ///< 0 a push notification, 1 a league.
    int SourceId = 0;   ///< The grant's number within its source.
    std::string Reward; ///< JSON, whose members depend on the source type.

    /// "1:42": the same for all records of one grant.
    std::string GetId() const { return std::to_string(SourceType) + ":" + std::to_string(SourceId); }

    bool operator==(const RewardDTO&) const = default;

    Engine::Json ToJson() const {
        return Engine::Json::Object({{"sourceType", SourceType}, {"sourceId", SourceId}, {"reward", Reward}});
    }

    static RewardDTO FromJson(const Engine::Json& json) {
        return {json["sourceType"].AsInt().value_or(0), json["sourceId"].AsInt().value_or(0),
                json["reward"].AsString().value_or("")};
    }
};

} // namespace Orvanta
