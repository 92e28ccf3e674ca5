#pragma once

#include "engine/core/Json.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Orvanta {

/// An enumeration's value, which every service receives as its member's name.
struct EnumMember {
    std::string Name;
};

/// The value of one analytics parameter: a text, a whole number, a float or an enumeration's member.
using AnalyticsValue = std::variant<std::string, int, float, EnumMember>;

/// An event's parameters, in the order in which they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// `EnumMember` of a value whose enumeration has a `ToString`.
template <class Enumeration>
EnumMember Member(Enumeration value) {
    return EnumMember{std::string(ToString(value))};
}

/// As the social service takes them: texts and member names as texts, numbers as numbers.
Engine::Json ToJson(const AnalyticsParameters& parameters);

/// The value's default text: a whole number in decimal, a float as the device's culture writes it, a member by name.
std::string ToText(const AnalyticsValue& value);

} // namespace Orvanta
