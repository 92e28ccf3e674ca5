/*
 * Keeps the texts of the current language in one shared state and fills in their parameters.
 * Setting a language loads the English terms and then its own over them, so a term it lacks still
 * shows in English. It then raises `Version` and the `Applied` event. `Translate` looks a term up
 * in that merged table and passes the text through `ApplyParameters`.
 */
#include "engine/text/Localization.h"

#include "engine/core/Assets.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>

namespace Engine {
namespace {

constexpr std::string_view FallbackCode = "en";
constexpr const char* PreferenceKey = "Language";

// English stays first: `LocalizationState` starts with a pointer to this first entry and with
// `FallbackCode`, and the two must agree. Codes are in lower case, since `SetLanguageCode`
// compares them with a lowered one.
constexpr Localization::Language OfferedLanguages[] = {
    {"en", "English", "English"},  {"pt", "Portuguese", "Português"},
    {"es", "Spanish", "Español"},  {"fr", "French", "Français"},
    {"de", "German", "Deutsch"},   {"it", "Italian", "Italiano"},
    {"nl", "Dutch", "Nederlands"}, {"pl", "Polish", "Polski"},
    {"fi", "Finnish", "Suomi"},    {"ru", "Russian", "Русский"},
    {"tr", "Turkish", "Türkçe"},   {"ar", "Arabic", "العربية"},
    {"he", "Hebrew", "עברית"},     {"zh", "Chinese", "中文"},
    {"ja", "Japanese", "日本語"},  {"ko", "Korean", "한국어"},
    {"th", "Thai", "ไทย"},
};

using Table = std::map<std::string, std::string, std::less<>>;

/// Adds a language's terms over those already there.
void ReadTerms(std::string_view code, Table& terms) {
    // A language without a file adds nothing, which leaves the English terms showing.
    const std::string file = fmt::format("terms/{}.json", code);
    if (!std::filesystem::exists(Assets::Path(file)))
        return;
    // Assigning, not inserting, is what lets a language read later win over the one before.
    for (const auto& [term, text] : Assets::ReadJson(file).Members())
        terms[term] = text.AsString().value_or("");
}

struct LocalizationState {
    const Localization::Language* Current = OfferedLanguages;
    std::string Code{FallbackCode};
    Table Terms;
    Table Parameters;
    int Version = 0;

    LocalizationState() { ReadTerms(FallbackCode, Terms); }
};

LocalizationState& State() {
    return Global<LocalizationState>();
}

// Puts values in place of `{Name}` in one pass: "Lvl {N}" with N as 5 gives "Lvl 5". A value put
// in is not scanned again, so braces inside it stay as they are.
std::string ApplyParameters(std::string_view text, std::initializer_list<Localization::Parameter> own) {
    const Table& shared = State().Parameters;
    const auto valueOf = [&](std::string_view name) -> std::optional<std::string_view> {
        // A translation's own parameters are searched first, so they hide shared ones of the same
        // name.
        if (const auto mine = std::ranges::find(own, name, &Localization::Parameter::Name); mine != own.end())
            return mine->Value;
        if (const auto found = shared.find(name); found != shared.end())
            return found->second;
        return std::nullopt;
    };
    std::string result;
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t close = text[at] == '{' ? text.find('}', at) : std::string_view::npos;
        const auto value =
            close == std::string_view::npos ? std::nullopt : valueOf(text.substr(at + 1, close - at - 1));
        // For an unknown name the brace alone is copied and the scan goes on right behind it. So
        // in "{a{N}}" the name "a{N" fails, yet the inner "{N}" is still found, and 5 gives
        // "{a5}".
        if (!value) {
            result += text[at];
        } else {
            result += *value;
            at = close;
        }
    }
    return result;
}

} // namespace

// The reference leads into the shared state, so what it reads changes with the language; copy it
// to keep the old code.
const std::string& Localization::LanguageCode() {
    return State().Code;
}

std::string Localization::LanguageName() {
    return std::string(State().Current->Name);
}

void Localization::SetLanguageCode(std::string_view code) {
    // Cuts the code at the first region or encoding mark: "de-AT" becomes "de". Without a mark the
    // whole code stays.
    const std::string bareCode = Text::ToLowerAscii(code.substr(0, code.find_first_of("-_.")));
    const auto language = std::ranges::find(OfferedLanguages, bareCode, &Language::Code);
    if (language == std::end(OfferedLanguages))
        return;

    LocalizationState& state = State();
    // Setting the current language again skips the reload, but the steps after this block still
    // run.
    if (std::exchange(state.Current, language) != language) {
        state.Code = bareCode;
        state.Terms.clear();
        ReadTerms(FallbackCode, state.Terms);
        ReadTerms(bareCode, state.Terms);
    }
    if (Preferences::GetString(PreferenceKey) != bareCode)
        Preferences::SetString(PreferenceKey, bareCode);
    // Raised before the event, so that a handler that reads `Version` sees the new number.
    ++state.Version;
    Applied.Raise();
}

void Localization::Restore(std::string_view systemLocale) {
    // A system language that is offered gets saved here too, so from the next run on it counts as
    // the remembered one.
    SetLanguageCode(Preferences::GetString(PreferenceKey).value_or(std::string(systemLocale)));
}

std::span<const Localization::Language> Localization::Languages() {
    return OfferedLanguages;
}

std::string Localization::Translate(std::string_view term) {
    return Translate(term, {});
}

std::string Localization::Translate(std::string_view term, std::initializer_list<Parameter> own) {
    const auto entry = State().Terms.find(term);
    if (entry != State().Terms.end())
        return ApplyParameters(entry->second, own);
    Log::Error(fmt::format("Unknown term {}", term));
    return std::string(term);
}

bool Localization::HasTerm(std::string_view term) {
    return State().Terms.contains(term);
}

void Localization::SetParameter(std::string_view name, std::string value) {
    // This does not touch `Version`; texts already shown take the new value in after `Relocalize`.
    State().Parameters[std::string(name)] = std::move(value);
}

void Localization::Relocalize() {
    // Unlike `SetLanguageCode`, this raises no `Applied`, since the language stays the same.
    ++State().Version;
}

int Localization::Version() {
    return State().Version;
}

} // namespace Engine
