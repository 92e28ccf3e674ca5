#pragma once

#include "engine/core/Event.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// The game's texts: terms such as "Popups/Lvl", translated by assets/terms/<code>.json with English as the fallback.
class Localization {
public:
    static inline StaticEvent<> Applied; ///< A language has been set, even the one that was already current.

    /// Such as "en", which it is at first.
    static const std::string& LanguageCode();

    /// The current language's name in English.
    static std::string LanguageName();

    /// Takes "pt" as well as "pt-BR" or "pt_BR.UTF-8". A language that is not offered changes nothing.
    /// The choice is remembered for later runs.
    static void SetLanguageCode(std::string_view code);

    /// Applies the remembered language, or else the system's.
    static void Restore(std::string_view systemLocale);

    /// A language that is offered.
    struct Language {
        std::string_view Code;
        std::string_view Name;       ///< In English.
        std::string_view NativeName; ///< In itself.
    };
    static std::span<const Language> Languages();

    /// The term's text with each `{Name}` replaced by that parameter. An unknown term is logged and comes back as it
    /// is.
    static std::string Translate(std::string_view term);
    static bool HasTerm(std::string_view term);

    /// A parameter of one translation alone.
    struct Parameter {
        std::string_view Name;
        std::string_view Value;
    };

    /// The same with `own` parameters, which come before the shared ones and reach no other text.
    static std::string Translate(std::string_view term, std::initializer_list<Parameter> own);

    /// There is one set of parameters, so set them just before translating.
    static void SetParameter(std::string_view name, std::string value);

    /// Has every label that shows a term translate it again, as after a change of language, so that it takes in the
    /// parameters as they are now.
    static void Relocalize();

    /// Goes up whenever a language is applied.
    static int Version();
};

} // namespace Engine
