#pragma once

#include "data/models/SetBonuses.h"

#include <string>
#include <string_view>

/// Helpers of the screens that show VIP packs.
namespace Game::Extensions {

struct HeadlineBonus {
    std::string Term; ///< Its texts are the terms "PremiumShop/" + this + "1" and "2".
    float Value = 0.0f;

    bool operator==(const HeadlineBonus&) const = default;
};

/// The one bonus that a pack is advertised with; "Error" and 0 when it has none.
HeadlineBonus GetBonus(const SetBonuses& bonuses);

constexpr bool IsRTLLanguage(std::string_view languageCode) {
    return languageCode == "ar" || languageCode == "he";
}

} // namespace Game::Extensions
