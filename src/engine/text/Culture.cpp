/*
 * Writes numbers and capital letters the way one language does, by way of ICU. A culture holds
 * just a language code, and number and case calls build their ICU locale from it through
 * `LocaleOf`. Text is UTF-8 outside and UTF-16 inside ICU, so results pass back through `ToUtf8`.
 * The current culture is one shared value, held by `Global`.
 */
#include "engine/text/Culture.h"

#include "engine/core/Global.h"
#include "engine/core/Text.h"

#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

namespace Engine {
namespace {

struct CurrentCulture {
    Culture Value = Culture::Invariant();
};

// "nu=latn" keeps the digits 0 to 9 even for Arabic. An empty name, the invariant culture, takes
// English rules, and so does a locale that refuses the keyword.
icu::Locale LocaleOf(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::createCanonical(name.empty() ? "en" : name.c_str());
    locale.setUnicodeKeywordValue("nu", "latn", status);
    return U_SUCCESS(status) ? locale : icu::Locale::getEnglish();
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace

Culture Culture::Current() {
    return Global<CurrentCulture>().Value;
}

void Culture::SetCurrent(const Culture& culture) {
    Global<CurrentCulture>().Value = culture;
}

std::string Culture::EnglishName() const {
    if (_name.empty())
        return "Invariant";
    // Built without `LocaleOf`, whose number keyword would show up in the display name.
    icu::UnicodeString name;
    return ToUtf8(icu::Locale::createCanonical(_name.c_str()).getDisplayName(icu::Locale::getEnglish(), name));
}

std::string Culture::Grouped(double value, int decimals) const {
    using namespace icu::number;
    UErrorCode status = U_ZERO_ERROR;
    // `ON_ALIGNED` groups four digits even in languages that would leave 1500 whole, and
    // `SIGN_NEGATIVE` drops the minus of a zero: -0.4 with no decimals gives "0".
    const FormattedNumber number = NumberFormatter::withLocale(LocaleOf(_name))
                                       .precision(Precision::fixedFraction(decimals))
                                       .roundingMode(UNUM_ROUND_HALFUP)
                                       .grouping(UNUM_GROUPING_ON_ALIGNED)
                                       .sign(UNUM_SIGN_NEGATIVE)
                                       .formatDouble(value, status);
    return ToUtf8(number.toString(status));
}

std::string Culture::General(float value) const {
    return Text::Replace(Text::FromFloat(value), ".", DecimalSeparator());
}

std::string Culture::DecimalSeparator() const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(LocaleOf(_name), status);
    return U_SUCCESS(status) ? ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)) : ".";
}

std::string Culture::ToUpper(std::string_view text) const {
    return ToUtf8(FromUtf8(text).toUpper(LocaleOf(_name)));
}

} // namespace Engine
