/*
 * Finds a nationality by walking the table of language codes, and rebuilds the table of flags from
 * the sprite folder at each enabling.
 */
#include "ui/localisation/LanguageController.h"

namespace Game {
using namespace Engine;

Nationality LanguageController::GetNationalityByCode(const std::string& code) const {
    for (const auto& [nationality, language] : CountryCodes) {
        if (language == code)
            return nationality;
    }
    return {};
}

void LanguageController::OnEnable() {
    CountryFlags.Clear();
    for (const Sprites::Named& flag : Sprites::Folder(FlagFolder))
        CountryFlags.Set(flag.Name, flag.Picture);
}

} // namespace Game
