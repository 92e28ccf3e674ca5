/*
 * Looks up flags by country code and picks random codes from the same table.
 */
#include "leagues/CountryFlagsContainer.h"

#include "engine/core/Log.h"
#include "framework/CollectionUtility.h"

namespace Game {

using namespace Engine;

SpritePtr CountryFlagsContainer::GetFlag(const std::string& countryCode) const {
    if (countryCode.empty())
        Log::Error("Country Code is NULL or EMPTY!!!");
    // An empty code is looked up as `UnknownCountry`, so a table entry for that code takes
    // precedence over `DefaultFlag`.
    const SpritePtr* flag = Flags.TryGetValue(countryCode.empty() ? UnknownCountry : countryCode);
    return flag ? *flag : DefaultFlag;
}

std::string CountryFlagsContainer::GetRandomCountryCode() const {
    const std::vector<std::string> codes = Flags.Keys();
    return codes.empty() ? UnknownCountry : CollectionUtility::GetRandomElement(codes);
}

} // namespace Game
