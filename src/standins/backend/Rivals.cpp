/*
 * Rebuilds a season's rivals from its seed at every asking instead of storing them. One generator,
 * seeded afresh, feeds the names, scores and player data in a fixed order, and time enters only as
 * a factor of the score. Adding, removing or reordering a draw therefore changes the rivals of
 * seasons that are already running.
 */
#include "standins/backend/Rivals.h"

#include "engine/core/Assets.h"
#include "engine/core/Random.h"

namespace StandIns {

using namespace Engine;

namespace {

// Rival 3 of season 7 gets the id 7003. Ids stay distinct between seasons while a board has at
// most this many players.
constexpr std::int64_t IdsForEachSeason = 1000;

/// Has no factor in common with the number of names, so stepping by it repeats none.
constexpr int NameStride = 101;

/// The share of the best final score that the keenest rival already has when the player joins.
constexpr float HeadStart = 0.4f;
// At level 3 the best score is 1 + 0.5 * 2 = 2 times that of level 1.
constexpr float HarderForEachLevel = 0.5f;

constexpr int MaxPlayerLevel = 100'000;
constexpr int LevelSpread = 3;
constexpr int LevelsForEachUpgrade = 6;
constexpr int MaxUpgradeLevel = 10;

/// Most players are casual and a few are keen.
float Keenness(RandomGenerator& random) {
    // The power pulls draws towards 0: 0.5 becomes about 0.31.
    return std::pow(random.Value(), 1.7f);
}

int ScoreAt(const Season& season, float progress, RandomGenerator& random) {
    const float best = static_cast<float>(season.Rules().BestFinalScore) *
                       (1 + HarderForEachLevel * static_cast<float>(season.Level - 1));
    const float keenness = Keenness(random);
    // Mixing in a second draw keeps the order at the start from being simply the final order. At a
    // best of 450 with both draws at 1, a rival goes from 180 to 450.
    const float start = best * HeadStart * Math::Lerp(keenness, Keenness(random), 0.4f);
    // Some play early in the season and some late, which makes them overtake each other.
    const float played = std::pow(progress, random.Range(0.5f, 1.8f));
    return Math::FloorToInt(start + best * (1 - HeadStart) * keenness * played);
}

} // namespace

Rivals::Rivals() : _material(Assets::ReadJson("standins/rivals.json")) {}

std::vector<Standing> Rivals::Of(const Season& season, DateTime now) const {
    // Halfway through a season of seven days this is 0.5. It is clamped before use, so scores
    // stand still after the end.
    const double progress = (now - season.StartsOn).TotalDays() / season.Rules().Days;
    RandomGenerator random(static_cast<std::uint64_t>(season.Seed));
    const int nameCount = _material["firstWords"].Size() * _material["secondWords"].Size();
    const int firstName = random.Range(0, nameCount);

    std::vector<Standing> rivals;
    // Starts at 1 because the player takes one of the places: a board of 100 has 99 rivals.
    for (int i = 1; i < season.Rules().PlayerCount; ++i) {
        rivals.push_back({.PlayerId = season.Id * IdsForEachSeason + i,
                          .Score = ScoreAt(season, Math::Clamp01(static_cast<float>(progress)), random),
                          .PlayerData = PlayerData(season, (firstName + i * NameStride) % nameCount, random)});
    }
    return rivals;
}

std::string Rivals::PlayerData(const Season& season, int nameNumber, RandomGenerator& random) const {
    const Json firstWords = _material["firstWords"];
    const std::string name = firstWords[nameNumber % firstWords.Size()].AsString().value() +
                             _material["secondWords"][nameNumber / firstWords.Size()].AsString().value();
    const Json countries = _material["countries"];
    const Json region =
        season.Mode == BoardRules::Regional ? season.Region : countries[random.Range(0, countries.Size())];
    // The lower bound of 3 and the smallest offset of -2 keep every rival's level at 1 or more.
    const int around = Math::Clamp(season.PlayerLevel, LevelSpread, MaxPlayerLevel);
    const int level = around + random.Range(1 - LevelSpread, 2 * LevelSpread);

    const auto item = [&](int type, std::string_view countKey) {
        return Json::Object({{"type", type}, {"id", random.Range(0, _material[countKey].AsInt().value())}});
    };
    const Json items = Json::Array({item(0, "hatCount"), item(1, "uniformCount")});

    Json upgrades;
    // Level 20 gives 20 / 6 = 3, so each stat is drawn from 1 to 3; from level 60 on it is 5 to
    // 10.
    const int bestUpgrade = std::min(level / LevelsForEachUpgrade, MaxUpgradeLevel);
    for (const char* stat : {"s", "p", "a", "h", "i"})
        upgrades.Set(stat, random.Range(bestUpgrade / 2, bestUpgrade + 1));

    const Json data = Json::Object(
        {{"region", region}, {"playerName", name}, {"playerLevel", level}, {"items", items}, {"upg", upgrades}});
    return data.ToText();
}

} // namespace StandIns
