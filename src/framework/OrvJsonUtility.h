#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace Orvanta::OrvJsonUtility {

/// Makes a bare JSON value the one member of an object. Neither text is checked or escaped.
inline std::string WrapAsObject(std::string_view rootPropertyName, std::string_view value) {
    return fmt::format(R"({{ "{}": {} }})", rootPropertyName, value);
}

} // namespace Orvanta::OrvJsonUtility
