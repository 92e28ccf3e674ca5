/*
 * Makes the JSON record of a board for tests, with its expiry worked out from the engine's current
 * time.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

#include <cstdint>

/// A board as the backend's handshake and refresh describe it, ending `endsInSeconds` from now.
inline Engine::Json BoardRecord(int id, int mode, int endsInSeconds = 3600, int promotionRank = 3) {
    using Engine::DateTime;
    const auto now = static_cast<std::int64_t>((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds());
    // The expiry is in milliseconds: 3600 seconds add 3,600,000. The widening comes before the
    // multiplication, as an int product would overflow from 2,147,484 seconds on.
    return Engine::Json::Object({{"id", id},
                                 {"expiresOn", now + std::int64_t{endsInSeconds} * 1000},
                                 {"level", 2},
                                 {"mode", mode},
                                 {"region", "FI"},
                                 {"totalReward", R"({"soft":1000})"},
                                 {"promotionRank", promotionRank}});
}
