/*
 * Derives the language code and the English language name from `Locale()`, which is virtual, so an
 * installed service's locale decides both.
 */
#include "engine/device/Device.h"

#include <map>

namespace Engine {

std::string Device::LanguageCode() const {
    const std::string locale = Locale();
    // Without an underscore `find` gives `npos` and `substr` keeps the whole text, so "en" stays
    // "en" while "pt_BR" becomes "pt".
    return locale.substr(0, locale.find('_'));
}

std::string Device::LanguageName() const {
    // Keys are matched exactly, case included. Countries are listed only where they change the
    // name, as for Chinese; several codes may share one name.
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"},
        {"ar", "Arabic"},
        {"be", "Belarusian"},
        {"bg", "Bulgarian"},
        {"bs", "SerboCroatian"},
        {"ca", "Catalan"},
        {"cs", "Czech"},
        {"da", "Danish"},
        {"de", "German"},
        {"el", "Greek"},
        {"en", "English"},
        {"es", "Spanish"},
        {"et", "Estonian"},
        {"eu", "Basque"},
        {"fi", "Finnish"},
        {"fo", "Faroese"},
        {"fr", "French"},
        {"he", "Hebrew"},
        {"hr", "SerboCroatian"},
        {"hu", "Hungarian"},
        {"id", "Indonesian"},
        {"is", "Icelandic"},
        {"it", "Italian"},
        {"ja", "Japanese"},
        {"ko", "Korean"},
        {"lt", "Lithuanian"},
        {"lv", "Latvian"},
        {"nb", "Norwegian"},
        {"nl", "Dutch"},
        {"nn", "Norwegian"},
        {"no", "Norwegian"},
        {"pl", "Polish"},
        {"pt", "Portuguese"},
        {"ro", "Romanian"},
        {"ru", "Russian"},
        {"sk", "Slovak"},
        {"sl", "Slovenian"},
        {"sr", "SerboCroatian"},
        {"sv", "Swedish"},
        {"th", "Thai"},
        {"tr", "Turkish"},
        {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
        {"zh", "Chinese"},
        {"zh_CN", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh_HK", "ChineseTraditional"},
        {"zh_TW", "ChineseTraditional"},
    };
    // The full locale goes first, or "zh_TW" would stop at the plain "Chinese" of "zh". "pt_BR"
    // has no entry of its own, so the second pass finds "pt" and gives "Portuguese".
    for (const std::string& key : {Locale(), LanguageCode()}) {
        if (const auto name = names.find(key); name != names.end())
            return name->second;
    }
    return "Unknown";
}

} // namespace Engine
