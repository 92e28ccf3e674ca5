#pragma once

#include "engine/ui/Sprites.h"
#include "framework/SerializableDictionary.h"
#include "framework/SingletonBehaviour.h"

namespace Game {

enum class Nationality;

/// Knows the language of each nationality.
class LanguageController : public Orvanta::SingletonBehaviour<LanguageController> {
public:
    /// The sprite folder with a flag for each language on offer, named by its code.
    static constexpr const char* FlagFolder = "UI/Languages";

    SerializableDictionary<Nationality, std::string> CountryCodes;
    SerializableDictionary<std::string, Engine::SpritePtr> CountryFlags; ///< By language code.

    /// The first nationality with that language; Brazil when none has it.
    Nationality GetNationalityByCode(const std::string& code) const;

protected:
    void OnEnable() override;
};

} // namespace Game
