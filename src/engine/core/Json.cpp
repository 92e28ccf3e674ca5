#include "engine/core/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <unordered_map>

namespace Engine {
namespace {

constexpr size_t MaxDepth = 64;

/// An object's keys are looked up by an index once it has this many.
constexpr size_t IndexedFrom = 16;

/// Builds a document from the parser's events in time that grows with its length. The library's own builder
/// searches an ordered object's members for every key it reads, which makes a large object take quadratic time.
/// Copying, comparing and writing a document recurse, so its depth is bounded here, while it is read.
class DocumentBuilder {
public:
    using Node = nlohmann::ordered_json;

    Node TakeResult() { return std::move(_result); }

    // The parser's events, under the names it calls them by.
    bool null() { return Put(nullptr) != nullptr; }
    bool boolean(bool value) { return Put(value) != nullptr; }
    bool number_integer(Node::number_integer_t value) { return Put(value) != nullptr; }
    bool number_unsigned(Node::number_unsigned_t value) { return Put(value) != nullptr; }
    bool number_float(Node::number_float_t value, const std::string& /*text*/) { return Put(value) != nullptr; }
    bool string(std::string& value) { return Put(std::move(value)) != nullptr; }
    bool binary(Node::binary_t& /*value*/) { return false; } // JSON text has none
    bool start_object(std::size_t /*unknown*/) { return Open(Node::object()); }
    bool start_array(std::size_t /*unknown*/) { return Open(Node::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& key);
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception&) {
        return false;
    }

private:
    using Members = Node::object_t::Container;

    struct OpenContainer {
        Node* Container;
        std::unordered_map<std::string, size_t> Index; ///< Of an object's keys, once it is large.
    };

    /// The place of `key` among the object's members, or their count when it is not one of them.
    static size_t Find(OpenContainer& object, const std::string& key);

    /// Where the value goes: the member just named, the end of the array, or the root. Null if there is no room.
    Node* Put(Node value);
    bool Open(Node container);
    bool Close();

    Node _result;
    std::vector<OpenContainer> _open;
    Node* _member = nullptr;
};

bool DocumentBuilder::key(std::string& key) {
    OpenContainer& object = _open.back();
    Members& members = object.Container->get_ref<Node::object_t&>();
    // A key that comes again keeps its place and takes the later value, as the library's own reading does.
    const size_t found = Find(object, key);
    if (found == members.size()) {
        // Members have a constant key, so the vector would copy whole values when it grows: move them instead.
        if (members.size() == members.capacity()) {
            Members grown;
            grown.reserve(std::max(IndexedFrom, members.size() * 2));
            for (auto& [name, value] : members)
                grown.emplace_back(name, std::move(value));
            members.swap(grown);
        }
        if (!object.Index.empty())
            object.Index.emplace(key, found);
        members.emplace_back(std::move(key), nullptr);
    }
    _member = &members[found].second;
    return true;
}

size_t DocumentBuilder::Find(OpenContainer& object, const std::string& key) {
    const Members& members = object.Container->get_ref<const Node::object_t&>();
    if (members.size() < IndexedFrom) {
        const auto isKey = [&key](const auto& member) { return member.first == key; };
        return static_cast<size_t>(std::ranges::find_if(members, isKey) - members.begin());
    }
    if (object.Index.empty()) {
        for (size_t index = 0; index < members.size(); ++index)
            object.Index.emplace(members[index].first, index);
    }
    const auto indexed = object.Index.find(key);
    return indexed != object.Index.end() ? indexed->second : members.size();
}

DocumentBuilder::Node* DocumentBuilder::Put(Node value) {
    if (_open.empty()) {
        _result = std::move(value);
        return &_result;
    }
    Node& container = *_open.back().Container;
    if (container.is_array()) {
        container.get_ref<Node::array_t&>().push_back(std::move(value));
        return &container.back();
    }
    Node* member = std::exchange(_member, nullptr);
    if (member != nullptr)
        *member = std::move(value);
    return member;
}

bool DocumentBuilder::Open(Node container) {
    if (_open.size() >= MaxDepth)
        return false;
    Node* placed = Put(std::move(container));
    if (placed == nullptr)
        return false;
    _open.push_back({placed, {}});
    return true;
}

bool DocumentBuilder::Close() {
    _open.pop_back();
    return true;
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
    DocumentBuilder builder;
    if (!Node::sax_parse(text, &builder))
        return std::nullopt;
    return Holding(builder.TakeResult());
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
