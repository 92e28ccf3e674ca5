/*
 * One table, indexed by the enumerator's value, answers the lookups both ways: by position from a
 * nationality to its texts, and by search from a text to its position.
 */
#include "match/teams/Nationality.h"

#include <algorithm>
#include <array>

namespace Game {
namespace {

struct Country {
    std::string_view Name;
    std::string_view Code;
};

// In the enumeration's order. Saudi Arabia does go by "AE", and two countries have no code.
constexpr std::array<Country, NationalityCount> Countries{{
    {"Brazil", "BR"}, {"China", "CN"},    {"Finland", "FI"}, {"France", "FR"},        {"Germany", "DE"},
    {"Israel", "IL"}, {"Italy", "IT"},    {"Japan", "JP"},   {"Mexico", "MX"},        {"Netherlands", "NL"},
    {"Poland", "PL"}, {"Portugal", "PT"}, {"Russia", "RU"},  {"SaudiArabia", "AE"},   {"SouthKorea", ""},
    {"Spain", "ES"},  {"Thailand", ""},   {"Turkey", "TR"},  {"UnitedKingdom", "GB"}, {"UnitedStates", "US"},
}};

const Country& CountryOf(Nationality nationality) {
    // A value outside the enumeration makes at() throw.
    return Countries.at(static_cast<std::size_t>(nationality));
}

// The member pointer picks the column to compare, so names and codes share one search. The match
// is exact, case included.
std::optional<Nationality> Find(std::string_view Country::*column, std::string_view value) {
    const auto match = std::ranges::find(Countries, value, column);
    // Without the check for empty, an empty code would match SouthKorea, the first row that has
    // none.
    if (value.empty() || match == Countries.end())
        return std::nullopt;
    // "FI" is found at index 2, which is Finland.
    return static_cast<Nationality>(match - Countries.begin());
}

} // namespace

std::string_view ToString(Nationality nationality) {
    return CountryOf(nationality).Name;
}

std::optional<Nationality> ParseNationality(std::string_view name) {
    return Find(&Country::Name, name);
}

std::string CountryCodeOf(Nationality nationality) {
    const std::string_view code = CountryOf(nationality).Code;
    return std::string(code.empty() ? "NaN" : code);
}

std::optional<Nationality> NationalityOfCountryCode(std::string_view code) {
    return Find(&Country::Code, code);
}

} // namespace Game
