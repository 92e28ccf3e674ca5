#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

enum class Nationality {
    Brazil,
    China,
    Finland,
    France,
    Germany,
    Israel,
    Italy,
    Japan,
    Mexico,
    Netherlands,
    Poland,
    Portugal,
    Russia,
    SaudiArabia,
    SouthKorea,
    Spain,
    Thailand,
    Turkey,
    UnitedKingdom,
    UnitedStates
};

inline constexpr int NationalityCount = 20;

/// The enumerator's name, and back.
std::string_view ToString(Nationality nationality);
std::optional<Nationality> ParseNationality(std::string_view name);

/// The code that teams and flags go by; "NaN" for a nationality that has none.
std::string CountryCodeOf(Nationality nationality);
std::optional<Nationality> NationalityOfCountryCode(std::string_view code);

} // namespace Game
