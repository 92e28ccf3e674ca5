#include "engine/core/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace Engine {
namespace {

constexpr int MaxDepth = 64;

// Copying, comparing and writing recurse, so the depth of outside input has to be bounded.
bool IsTooDeep(const nlohmann::ordered_json& node, int depth = 0) {
    if (!node.is_structured())
        return false;
    return depth >= MaxDepth ||
           std::any_of(node.begin(), node.end(), [&](const auto& child) { return IsTooDeep(child, depth + 1); });
}

double ShortestDouble(float value) {
    const std::string digits = fmt::format("{}", value);
    double result = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), result);
    return result;
}

} // namespace

Json::Json(bool value) : Json(Holding(value)) {}
Json::Json(int value) : Json(Holding(value)) {}
Json::Json(std::int64_t value) : Json(Holding(value)) {}
Json::Json(float value) : Json(ShortestDouble(value)) {}
Json::Json(double value) : Json(Holding(value)) {}
Json::Json(const char* value) : Json(Holding(value)) {}
Json::Json(std::string_view value) : Json(Holding(value)) {}
Json::Json(const std::string& value) : Json(Holding(value)) {}

Json Json::Holding(Node node) {
    Json json;
    json._node = std::make_shared<Node>(std::move(node));
    return json;
}

Json Json::Child(const Node& node) const {
    Json json;
    json._node = {_node, const_cast<Node*>(&node)};
    return json;
}

const Json::Node& Json::Read() const {
    static const Node null;
    return _node ? *_node : null;
}

Json::Node& Json::Write() {
    if (_node.use_count() != 1)
        _node = std::make_shared<Node>(Read());
    return *_node;
}

Json Json::Object(const std::vector<std::pair<std::string, Json>>& members) {
    Json json = Holding(Node::object());
    for (const auto& [key, value] : members)
        json.Set(key, value);
    return json;
}

Json Json::Array(const std::vector<Json>& items) {
    Json json = Holding(Node::array());
    for (const Json& item : items)
        json.Add(item);
    return json;
}

std::optional<Json> Json::Parse(std::string_view text) {
    // The parser copies an object's members as it grows, so the depth is cut off while reading.
    const auto shallow = [](int depth, Node::parse_event_t, Node&) { return depth <= MaxDepth; };
    const auto opened = std::ranges::count_if(text, [](char letter) { return letter == '{' || letter == '['; });
    Node node = Node::parse(text, opened > MaxDepth ? Node::parser_callback_t(shallow) : nullptr, false);
    if (node.is_discarded() || IsTooDeep(node))
        return std::nullopt;
    return Holding(std::move(node));
}

std::string Json::ToText(int indent) const {
    return Read().dump(indent, ' ', false, Node::error_handler_t::replace);
}

bool Json::IsNull() const {
    return Read().is_null();
}
bool Json::IsObject() const {
    return Read().is_object();
}
bool Json::IsArray() const {
    return Read().is_array();
}
bool Json::IsString() const {
    return Read().is_string();
}
bool Json::IsNumber() const {
    return Read().is_number();
}
bool Json::IsInteger() const {
    return Read().is_number_integer();
}
bool Json::IsBool() const {
    return Read().is_boolean();
}
bool Json::Has(std::string_view key) const {
    return Read().contains(std::string(key));
}

Json Json::operator[](std::string_view key) const {
    const auto member = Read().find(std::string(key));
    return member == Read().end() ? Json() : Child(*member);
}

Json Json::operator[](int index) const {
    return IsArray() && index >= 0 && index < Size() ? Child(Read()[static_cast<std::size_t>(index)]) : Json();
}

int Json::Size() const {
    return Read().is_structured() ? static_cast<int>(Read().size()) : 0;
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (IsArray()) {
        for (const Node& item : Read())
            items.push_back(Child(item));
    }
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (IsObject()) {
        for (const auto& [key, value] : Read().get_ref<const Node::object_t&>())
            members.emplace_back(key, Child(value));
    }
    return members;
}

std::optional<int> Json::AsInt() const {
    const std::optional<std::int64_t> value = AsLong();
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<std::int64_t> Json::AsLong() const {
    const Node& node = Read();
    const bool fits = node.is_number_unsigned() ? std::in_range<std::int64_t>(node.get<std::uint64_t>())
                      : node.is_number_float()  ? std::abs(node.get<double>()) < 0x1p63
                                                : node.is_number();
    return fits ? std::optional(node.get<std::int64_t>()) : std::nullopt;
}

std::optional<float> Json::AsFloat() const {
    const std::optional<double> value = AsDouble();
    const bool fits = value && std::isfinite(static_cast<float>(*value));
    return fits ? std::optional(static_cast<float>(*value)) : std::nullopt;
}

std::optional<double> Json::AsDouble() const {
    return IsNumber() ? std::optional(Read().get<double>()) : std::nullopt;
}
std::optional<bool> Json::AsBool() const {
    return IsBool() ? std::optional(Read().get<bool>()) : std::nullopt;
}

std::optional<std::string> Json::AsString() const {
    return IsString() ? std::optional(Read().get<std::string>()) : std::nullopt;
}

std::optional<Vec3> Json::AsVec3() const {
    const auto x = (*this)[0].AsFloat(), y = (*this)[1].AsFloat(), z = (*this)[2].AsFloat();
    return x && y && z ? std::optional(Vec3(*x, *y, *z)) : std::nullopt;
}

std::optional<Color> Json::AsColor() const {
    std::string text = AsString().value_or("");
    if (text.size() == 7)
        text += "ff";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        return std::nullopt;
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255.0f);
}

Json& Json::Set(std::string_view key, const Json& value) {
    Node copy = value.Read();
    if (!IsObject())
        *this = Holding(Node::object());
    Write()[std::string(key)] = std::move(copy);
    return *this;
}

void Json::Erase(std::string_view key) {
    if (IsObject())
        Write().erase(std::string(key));
}

Json& Json::Add(const Json& item) {
    Node copy = item.Read();
    if (!IsArray())
        *this = Holding(Node::array());
    Write().push_back(std::move(copy));
    return *this;
}

bool Json::operator==(const Json& other) const {
    return Read() == other.Read();
}

} // namespace Engine
