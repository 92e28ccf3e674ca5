/*
 * Gives each language a flag in the sprite folder that LanguageController names, and tells that
 * controller which language belongs to which nationality. The language codes tie both tables
 * together, so a code used in CountryCodes needs an entry in LanguageFlags too.
 */
#include "content/ui/Languages.h"

#include "content/ui/theme/Theme.h"
#include "engine/scene/SceneObject.h"
#include "match/teams/Nationality.h"
#include "ui/localisation/LanguageController.h"

namespace Game {
using namespace Engine;

namespace {

struct LanguageFlag {
    const char* Language;
    const char* Country;
};

// Language and country codes often differ: "en" shows the flag of "gb", "pt" that of "br".
constexpr LanguageFlag LanguageFlags[] = {
    {"en", "gb"}, {"pt", "br"}, {"es", "es"}, {"fr", "fr"}, {"de", "de"}, {"it", "it"},
    {"nl", "nl"}, {"pl", "pl"}, {"fi", "fi"}, {"ru", "ru"}, {"tr", "tr"}, {"ar", "sa"},
    {"he", "il"}, {"zh", "cn"}, {"ja", "jp"}, {"ko", "kr"}, {"th", "th"},
};

} // namespace

void AddLanguages(SceneObject& object) {
    std::vector<Sprites::Named> flags;
    for (const auto& [language, country] : LanguageFlags)
        flags.push_back({language, Theme::Flag(country)});
    Sprites::SetFolder(LanguageController::FlagFolder, std::move(flags));

    using enum Nationality;
    // Several nationalities may share a language: Mexico and Spain both give "es", so 20 of them
    // lead to 17 languages.
    object.Add<LanguageController>().CountryCodes = {
        {Brazil, "pt"}, {China, "zh"},    {Finland, "fi"}, {France, "fr"},        {Germany, "de"},
        {Israel, "he"}, {Italy, "it"},    {Japan, "ja"},   {Mexico, "es"},        {Netherlands, "nl"},
        {Poland, "pl"}, {Portugal, "pt"}, {Russia, "ru"},  {SaudiArabia, "ar"},   {SouthKorea, "ko"},
        {Spain, "es"},  {Thailand, "th"}, {Turkey, "tr"},  {UnitedKingdom, "en"}, {UnitedStates, "en"},
    };
}

} // namespace Game
