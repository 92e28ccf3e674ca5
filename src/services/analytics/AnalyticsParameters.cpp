/*
 * Converts analytics values for the services that receive them. `ToJson` keeps numbers as numbers,
 * while `ToText` flattens a single value to text. Both visit the variant with one lambda per
 * alternative, so a new alternative in `AnalyticsValue` fails to compile until both handle it.
 */
#include "services/analytics/AnalyticsParameters.h"

#include "engine/device/Device.h"
#include "engine/text/Culture.h"

namespace Orvanta {

using namespace Engine;

namespace {

// Merges several lambdas into one visitor by inheriting from them and exposing every call
// operator.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

// Not every compiler deduces an aggregate's arguments yet.
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

} // namespace

Json ToJson(const AnalyticsParameters& parameters) {
    Json json = Json::Object();
    for (const auto& [key, value] : parameters) {
        json.Set(key, std::visit(Overloaded{[](const std::string& text) { return Json(text); },
                                            [](int number) { return Json(number); },
                                            [](float number) { return Json(number); },
                                            [](const EnumMember& member) { return Json(member.Name); }},
                                 value));
    }
    return json;
}

// A float depends on the device's locale: the same half may read "0.5" or "0,5".
std::string ToText(const AnalyticsValue& value) {
    return std::visit(Overloaded{[](const std::string& text) { return text; },
                                 [](int number) { return std::to_string(number); },
                                 [](float number) { return Culture(Service<Device>().Locale()).General(number); },
                                 [](const EnumMember& member) { return member.Name; }},
                      value);
}

} // namespace Orvanta
