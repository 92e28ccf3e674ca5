/*
 * Holds the rules of the three kinds of board and the arithmetic of one season: who moves up or
 * down, which score increases are new, and how it is written. The mode picks the row of rules that
 * the other figures are derived from, so a season must have a valid mode before its rules are
 * asked for. There are two written forms, one for the game and one for the saved state, and only
 * the saved one is read back.
 */
#include "standins/backend/Season.h"

#include "standins/backend/Endpoint.h"

namespace StandIns {

using namespace Engine;

namespace {

constexpr int GameId = 16;
/// Ten times what the game keeps unsettled.
constexpr size_t MostCountedIncreases = 1000;

} // namespace

// The rows stand in the order of the Modes enum, which indexes them.
const BoardRules& BoardRules::Of(int mode) {
    // Every rank of a league wins something, so that no season is played for nothing.
    static constexpr std::array<BoardRules, ModeCount> rules = {{
        {.Days = 7,
         .PlayerCount = 100,
         .RewardedPlayerCount = 40,
         .Pool = 100'000,
         .BestFinalScore = 450,
         .ZoneSize = 0},
        {.Days = 3, .PlayerCount = 50, .RewardedPlayerCount = 20, .Pool = 20'000, .BestFinalScore = 180, .ZoneSize = 0},
        {.Days = 1, .PlayerCount = 30, .RewardedPlayerCount = 30, .Pool = 6'000, .BestFinalScore = 45, .ZoneSize = 5},
    }};
    // A mode outside the table, a negative one included, throws here.
    return rules.at(static_cast<size_t>(mode));
}

int Season::PromotionRank() const {
    return Level < BoardRules::TopLeagueLevel ? Rules().ZoneSize : 0;
}

// In a league of 30 with a zone of 5 this is 26, so ranks 26 to 30 go down. Level 1 has nothing
// below it.
int Season::RelegationRank() const {
    return Level > 1 ? Rules().PlayerCount - Rules().ZoneSize + 1 : 0;
}

// At league level 2, rank 5 leads to level 3, rank 10 stays and rank 26 leads to level 1.
int Season::NextLevel(int rank) const {
    if (rank <= PromotionRank())
        return Level + 1;
    // Without the test for 0, a season that relegates nobody would send every rank down.
    return RelegationRank() > 0 && rank >= RelegationRank() ? Level - 1 : Level;
}

// Only remembers the id; adding to the score is left to the caller, who should do so just when
// this returns true.
bool Season::Count(const std::string& increaseId) {
    if (std::ranges::find(CountedIncreases, increaseId) != CountedIncreases.end())
        return false;
    // Makes room before adding, so the list does not grow past the limit. An id dropped here would
    // count as new if it came again.
    if (CountedIncreases.size() >= MostCountedIncreases)
        CountedIncreases.erase(CountedIncreases.begin());
    CountedIncreases.push_back(increaseId);
    return true;
}

// The total reward is JSON in text form. A league at level 3 shows a pool of 6,000 * 3 = 18,000.
Json Season::ToRecord() const {
    return Json::Object({{"id", Id},
                         {"expiresOn", UnixMilliseconds(EndsOn())},
                         {"level", Level},
                         {"gameId", GameId},
                         {"mode", Mode},
                         {"region", Region},
                         {"totalReward", Json::Object({{"soft", Pool()}}).ToText()},
                         {"rewardedPlayerCount", Rules().RewardedPlayerCount},
                         {"promotionRank", PromotionRank()},
                         {"relegationRank", RelegationRank()}});
}

Json Season::ToJson() const {
    return Json::Object(
        {{"id", Id},
         {"mode", Mode},
         {"level", Level},
         {"region", Region},
         {"startsOn", StartsOn.ToIso()},
         {"seed", Seed},
         {"playerLevel", PlayerLevel},
         {"score", Score},
         {"countedIncreases", Json::Array(std::vector<Json>(CountedIncreases.begin(), CountedIncreases.end()))}});
}

// A season without a usable mode or start is refused, since its rules and end depend on them;
// other missing values get defaults.
std::optional<Season> Season::FromJson(const Json& json) {
    const int mode = json["mode"].AsInt().value_or(-1);
    const std::optional<DateTime> startsOn = DateTime::ParseIso(json["startsOn"].AsString().value_or(""));
    if (mode < 0 || mode >= BoardRules::ModeCount || !startsOn)
        return std::nullopt;
    std::vector<std::string> counted;
    for (const Json& id : json["countedIncreases"].Items()) {
        if (const std::optional<std::string> text = id.AsString())
            counted.push_back(*text);
    }
    // The level is forced into 1 to 5, so a saved 9 becomes 5 and cannot inflate the pool.
    return Season{.Id = json["id"].AsInt().value_or(0),
                  .Mode = mode,
                  .Level = Math::Clamp(json["level"].AsInt().value_or(1), 1, BoardRules::TopLeagueLevel),
                  .Region = json["region"].AsString().value_or(""),
                  .StartsOn = *startsOn,
                  .Seed = json["seed"].AsLong().value_or(0),
                  .PlayerLevel = json["playerLevel"].AsInt().value_or(1),
                  .Score = json["score"].AsInt().value_or(0),
                  .CountedIncreases = std::move(counted)};
}

} // namespace StandIns
