#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// How a language writes numbers and capital letters. Digits are always 0 to 9.
class Culture {
public:
    /// From a language code such as "tr" or "pt-BR".
    explicit Culture(std::string name) : _name(std::move(name)) {}

    /// Comma for groups, point for decimals, and no language's special casing.
    static Culture Invariant() { return Culture(""); }

    /// The culture of the language that the game is shown in; invariant until one is set.
    static Culture Current();
    static void SetCurrent(const Culture& culture);

    const std::string& Name() const { return _name; }

    /// "Arabic", "Portuguese (Brazil)".
    std::string EnglishName() const;

    /// With group separators and no or two decimals; halves round away from zero: "1,500", "1,499.99".
    std::string N0(double value) const { return Grouped(value, 0); }
    std::string N2(double value) const { return Grouped(value, 2); }

    /// `Text::FromFloat` with this culture's decimal separator.
    std::string General(float value) const;
    std::string DecimalSeparator() const;

    std::string ToUpper(std::string_view text) const;

private:
    std::string Grouped(double value, int decimals) const;

    std::string _name;
};

} // namespace Engine
