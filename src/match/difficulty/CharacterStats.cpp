/*
 * Reads character stats from JSON and blends two sets of them. One table of names and member
 * pointers drives both, so a stat entered there is read and blended without further code.
 */
#include "match/difficulty/CharacterStats.h"

#include "framework/JsonCodec.h"

namespace Game {

using namespace Engine;

namespace {

struct Field {
    const char* Name;
    float CharacterStats::*Member;
};

// A stat left out of this table keeps its default of 0 in a blend. That is why `TacklePriority` is
// read separately below.
constexpr Field BlendedFields[] = {
    {"BaseSpeed", &CharacterStats::BaseSpeed},
    {"BoostSpeed", &CharacterStats::BoostSpeed},
    {"FurySpeed", &CharacterStats::FurySpeed},
    {"ManeuverAbility", &CharacterStats::ManeuverAbility},
    {"Acceleration", &CharacterStats::Acceleration},
    {"ChargeDuration", &CharacterStats::ChargeDuration},
    {"MaxRotationSpeed", &CharacterStats::MaxRotationSpeed},
    {"ShootingPower", &CharacterStats::ShootingPower},
    {"ShootingElevation", &CharacterStats::ShootingElevation},
    {"SnappingAngle", &CharacterStats::SnappingAngle},
    {"SlidingPower", &CharacterStats::SlidingPower},
    {"ChasingAbility", &CharacterStats::ChasingAbility},
    {"SlidingProbability", &CharacterStats::SlidingProbability},
};

} // namespace

CharacterStats CharacterStats::FromJson(const Json& json) {
    CharacterStats stats;
    // A value that is absent or not a number becomes 0, so incomplete data still gives usable
    // stats.
    for (const Field& field : BlendedFields)
        stats.*field.Member = json[field.Name].AsFloat().value_or(0.0f);
    stats.TacklePriority = json["TacklePriority"].AsFloat().value_or(0.0f);

    const auto bonus = [&](std::string_view name) { return json["SetBonuses"][name].AsFloat().value_or(0.0f); };
    // Filled by position, so the order here has to match the order in which SetBonuses takes its
    // values.
    stats.SetBonuses = {bonus("AgilityBonus"), bonus("StrengthBonus"), bonus("ShootingPowerBonus"), bonus("SpeedBonus"),
                        bonus("IncomeBonus")};
    return stats;
}

std::optional<CharacterStats> CharacterStats::Parse(std::string_view text) {
    return Orvanta::JsonCodec::Parse<CharacterStats>(text);
}

CharacterStats CharacterStats::Lerp(const CharacterStats& from, const CharacterStats& to, float t) {
    CharacterStats stats;
    // For example, a `BaseSpeed` of 4 and one of 8 give 5 at `t` = 0.25.
    for (const Field& field : BlendedFields)
        stats.*field.Member = Math::Lerp(from.*field.Member, to.*field.Member, t);
    return stats;
}

} // namespace Game
