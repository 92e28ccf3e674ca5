#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

#include <functional>
#include <map>
#include <string>

namespace StandIns {

/// Each profile has a local backend of its own, so there is only ever one real player.
inline constexpr std::int64_t LocalPlayerId = 1;

/// What a client asked of the local backend.
struct BackendRequest {
    std::map<std::string, std::string> Fields; ///< Of the form and the query.
    Engine::DateTime Now;                      ///< The game's calendar at the time.
    std::string BaseUrl;                       ///< The backend's own address.

    /// Empty when the field is missing.
    std::string Field(const std::string& name) const {
        const auto field = Fields.find(name);
        return field != Fields.end() ? field->second : "";
    }
};

struct BackendReply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";

    /// The envelope that says all went well, with these members after the code.
    static BackendReply Success(const Engine::Json& members = {}) {
        Engine::Json envelope = Engine::Json::Object({{"ServerReturnCode", 0}});
        for (const auto& [name, value] : members.Members())
            envelope.Set(name, value);
        return {.Body = envelope.ToText()};
    }

    static BackendReply BadRequest() { return {.Status = 400, .Body = R"({"ServerReturnCode":1})"}; }

    /// For a request that may succeed when sent again, such as one whose result cannot be kept now.
    static BackendReply Unavailable() { return {.Status = 503, .Body = R"({"ServerReturnCode":1})"}; }
};

/// The local backend's handlers by path. They run one at a time on the server's thread, so they must not touch the
/// engine's run-wide state.
using Endpoints = std::map<std::string, std::function<BackendReply(const BackendRequest&)>>;

inline std::int64_t UnixMilliseconds(Engine::DateTime time) {
    return (time - Engine::DateTime::UnixEpoch()).Ticks / Engine::TimeSpan::TicksPerMillisecond;
}

} // namespace StandIns
