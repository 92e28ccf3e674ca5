#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Text handling that is the same in every culture.
namespace Engine::Text {

/// At most 7 significant digits, no trailing zeros, never "-0": "0.1", "1E+07", "NaN", "Infinity".
std::string FromFloat(float value);

/// "True" or "False".
std::string FromBool(bool value);

/// The parsers allow blanks around the value and a leading sign, and give none for anything else or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text); ///< Finite values only.
std::optional<bool> ParseBool(std::string_view text);   ///< "true" or "false" in any case.

std::string_view Trim(std::string_view text);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);

/// Keeps empty parts: "a,,b" has three, "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// The name as written in the source, with its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace Engine::Text
