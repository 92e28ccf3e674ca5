#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace StandIns {

/// The coins that a 1-based rank wins on a board whose pool its first ranks share: the game's own rule, which the
/// board shows beside each rank.
using RankPrize = std::function<int(std::int32_t pool, std::int32_t rewardedPlayerCount, std::uint32_t rank)>;

/// What stays the same for all seasons of one kind of board.
struct BoardRules {
    enum Modes { General, Regional, League, ModeCount };

    static constexpr int TopLeagueLevel = 5;

    int Days;
    int PlayerCount;
    int RewardedPlayerCount;
    int Pool;           ///< Coins, for each level.
    int BestFinalScore; ///< About where the best rival ends, at level 1.
    int ZoneSize;       ///< How many go up, and how many down.

    static const BoardRules& Of(int mode);
};

/// One board from its start to its end. Its rivals follow from its seed, so only the player's score is kept.
struct Season {
    int Id = 0;
    int Mode = BoardRules::General;
    int Level = 1;
    std::string Region;
    Engine::DateTime StartsOn;
    std::int64_t Seed = 0;
    int PlayerLevel = 1; ///< At the start; the rivals' levels lie around it.
    int Score = 0;
    /// The ids of the increases that its score has counted, oldest first, so that one posted again counts once.
    std::vector<std::string> CountedIncreases;

    /// Keeps the id, forgetting the oldest past what a game can still send again; false when it was counted before.
    bool Count(const std::string& increaseId);

    const BoardRules& Rules() const { return BoardRules::Of(Mode); }
    Engine::DateTime EndsOn() const { return StartsOn + Engine::TimeSpan::FromDays(Rules().Days); }

    /// The last rank that goes up and the first that goes down; 0 where nobody does.
    int PromotionRank() const;
    int RelegationRank() const;

    /// The level of the next season for a player who ends at `rank`.
    int NextLevel(int rank) const;

    /// The coins that its ranks share.
    int Pool() const { return Rules().Pool * Level; }

    /// The board record of the wire protocol.
    Engine::Json ToRecord() const;

    Engine::Json ToJson() const;
    static std::optional<Season> FromJson(const Engine::Json& json);
};

} // namespace StandIns
