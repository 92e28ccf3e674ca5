#pragma once

#include "engine/ui/Sprites.h"
#include "framework/SerializableDictionary.h"

#include <string>

namespace Game {

using CountryFlagsDictionary = SerializableDictionary<std::string, Engine::SpritePtr>;

/// The flags that every view of a nationality draws from.
struct CountryFlagsContainer {
    /// The code of a player whose country is not known.
    static constexpr const char* UnknownCountry = "NaN";

    Engine::SpritePtr DefaultFlag;
    CountryFlagsDictionary Flags; ///< By country code.

    /// The default flag for a code that the table lacks.
    Engine::SpritePtr GetFlag(const std::string& countryCode) const;

    /// Any code of the table, each as likely as another.
    std::string GetRandomCountryCode() const;
};

} // namespace Game
