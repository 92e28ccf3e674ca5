#include "engine/core/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace Engine {
namespace {

using DocumentNode = nlohmann::ordered_json;
/// An object's members while it is being built or copied, before they become the library's ordered map at once.
using Members = std::vector<std::pair<std::string, DocumentNode>>;

constexpr size_t MaxDepth = 64;

/// An object with fewer members is searched for a repeated key member by member.
constexpr size_t SortedFrom = 16;

/// JSON text has no binary values, so one marks a value that could not be read: a number beyond a double's range, or
/// a container nested deeper than `MaxDepth`. It is of no kind, so every reading of it gives none, as for a value of
/// the wrong kind, and the rest of its document is read.
DocumentNode Unreadable() {
    return DocumentNode::binary({});
}

bool IsUnreadable(const DocumentNode& node) {
    return node.is_binary();
}

/// Whether a number as JSON writes it, from `-` or a digit to its last digit, is beyond the range of a double, which
/// the library's parser refuses outright. Only what JSON allows counts: anything else the parser refuses anyway.
bool IsBeyondDouble(std::string_view number) {
    size_t at = number.starts_with('-') ? 1 : 0;
    const auto digits = [&number, &at] {
        const size_t from = at;
        while (at < number.size() && number[at] >= '0' && number[at] <= '9')
            ++at;
        return number.substr(from, at - from);
    };
    const std::string_view whole = digits();
    if (whole.empty() || (whole.size() > 1 && whole[0] == '0'))
        return false;
    std::string_view fraction;
    if (at < number.size() && number[at] == '.') {
        ++at;
        fraction = digits();
        if (fraction.empty())
            return false;
    }
    // The power of ten of the first digit that is not 0. The exponent saturates beyond any count of digits that a text
    // can hold, so that the digits before or after the point never bring a saturated one back into a double's range.
    constexpr long long Far = 1'000'000'000'000'000;
    long long power = 0;
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        ++at;
        const bool negative = at < number.size() && number[at] == '-';
        if (at < number.size() && (number[at] == '-' || number[at] == '+'))
            ++at;
        const std::string_view exponent = digits();
        if (exponent.empty())
            return false;
        for (const char digit : exponent)
            power = std::min(Far, power * 10 + (digit - '0'));
        power = negative ? -power : power;
    }
    if (at != number.size())
        return false;
    if (const size_t first = whole.find_first_not_of('0'); first != std::string_view::npos)
        power += static_cast<long long>(whole.size() - first) - 1;
    else if (const size_t leading = fraction.find_first_not_of('0'); leading != std::string_view::npos)
        power -= static_cast<long long>(leading) + 1;
    else
        return false; // zero, whatever its exponent

    // 308: whether a number of that power is beyond a double's range depends on its digits, so it is read whole.
    constexpr long long Largest = std::numeric_limits<double>::max_exponent10;
    if (power != Largest)
        return power > Largest;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc::result_out_of_range || std::isinf(value);
}

/// A text ready for the library's parser, when it had to be changed: each number beyond a double's range is written as
/// 0, and `Beyond` holds their places among the text's numbers, counted from 0, for the builder to read them as
/// unreadable; and in strings, keys among them, what is not valid Unicode is written as U+FFFD.
struct ReadableText {
    std::string Text;
    std::vector<size_t> Beyond;
    size_t Replaced = 0; ///< Characters that could not be decoded.
};

/// The length of the UTF-8 sequence that `bytes` begin with, and whether it is valid. An invalid one is as long as
/// its maximal subpart, which becomes one U+FFFD, as the library's writer replaces it.
std::pair<size_t, bool> Utf8Sequence(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return {1, true};
    size_t length = 0;
    unsigned char low = 0x80, high = 0xbf; // of the byte after the lead, which alone may be narrower
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : low;   // no overlong form
        high = lead == 0xed ? 0x9f : high; // no surrogate
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : low;
        high = lead == 0xf4 ? 0x8f : high; // nothing beyond U+10FFFF
    } else {
        return {1, false};
    }
    for (size_t at = 1; at < length; ++at, low = 0x80, high = 0xbf) {
        const auto c = at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
        if (c < low || c > high)
            return {at, false};
    }
    return {length, true};
}

/// The code unit of a `\uXXXX` escape at the start of `text`; none when it is not one.
std::optional<unsigned> EscapedUnit(std::string_view text) {
    unsigned unit = 0;
    if (text.size() < 6 || text[0] != '\\' || text[1] != 'u' ||
        std::from_chars(text.data() + 2, text.data() + 6, unit, 16).ptr != text.data() + 6)
        return std::nullopt;
    return unit;
}

/// What must change in a text. It is read twice when something must: first to count the length of the result, so
/// that the copy takes just that room and is never copied again as it grows, and then to write it.
class Rewriter {
public:
    explicit Rewriter(std::string_view text) : _text(text) {}

    void Replace(size_t from, size_t to, std::string_view with) {
        if (_result) {
            _result->Text.append(_text.substr(_kept, from - _kept)).append(with);
            _kept = to;
        } else {
            _changed = true;
            _length += with.size() - (to - from); // wraps around for a shorter one, and back
        }
    }
    void ReplaceUndecodable(size_t from, size_t to) {
        Replace(from, to, "\xef\xbf\xbd"); // U+FFFD
        if (!_result)
            ++_replaced;
    }
    void MarkBeyond(size_t number) {
        if (!_result)
            _beyond.push_back(number);
    }
    size_t Replaced() const { return _replaced; }
    /// Whether the text must change; if so, the next reading writes it.
    bool StartWriting() {
        if (!_changed)
            return false;
        _result.emplace();
        _result->Text.reserve(_text.size() + _length);
        _result->Beyond = std::move(_beyond);
        _result->Replaced = _replaced;
        return true;
    }
    std::optional<ReadableText> Finish() {
        if (_result)
            _result->Text.append(_text.substr(std::min(_kept, _text.size())));
        return std::move(_result);
    }

private:
    std::string_view _text;
    bool _changed = false;
    size_t _length = 0; ///< What the changes add to the text's length, modulo the size's range.
    std::vector<size_t> _beyond;
    size_t _replaced = 0;
    std::optional<ReadableText> _result;
    size_t _kept = 0; ///< Of the text, copied so far.
};

/// Reads a string from its opening quote to after its closing one, or to the end of the text, replacing what is not
/// valid Unicode: a byte that is not UTF-8, or an escaped surrogate that is not one of a pair.
size_t ScanString(std::string_view text, size_t at, Rewriter& rewriter) {
    for (++at; at < text.size() && text[at] != '"';) {
        if (text[at] == '\\') {
            const std::optional<unsigned> unit = EscapedUnit(text.substr(at));
            if (!unit) {
                at += 2; // another escape; a malformed one the parser refuses
                continue;
            }
            const bool high = *unit >= 0xd800 && *unit <= 0xdbff, low = *unit >= 0xdc00 && *unit <= 0xdfff;
            const std::optional<unsigned> next = high ? EscapedUnit(text.substr(at + 6)) : std::nullopt;
            if (high && next && *next >= 0xdc00 && *next <= 0xdfff) {
                at += 12;
            } else {
                if (high || low)
                    rewriter.ReplaceUndecodable(at, at + 6);
                at += 6;
            }
            continue;
        }
        const auto [length, valid] = Utf8Sequence(text.substr(at));
        if (!valid)
            rewriter.ReplaceUndecodable(at, at + length);
        at += length;
    }
    return at + 1;
}

/// Reads every string and every number of the text for what must change in it.
void Scan(std::string_view text, Rewriter& rewriter) {
    size_t count = 0; // numbers so far
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            at = ScanString(text, at, rewriter);
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const size_t from = at;
            while (at < text.size() && std::string_view("0123456789+-.eE").find(text[at]) != std::string_view::npos)
                ++at;
            if (IsBeyondDouble(text.substr(from, at - from))) {
                rewriter.Replace(from, at, "0");
                rewriter.MarkBeyond(count);
            }
            ++count;
        } else {
            ++at;
        }
    }
}

/// Looks at every string and every number. The text is copied only when one of them must change, and not at all when
/// more than `mostReplaced` characters could not be decoded: then only their count is given.
std::optional<ReadableText> MakeReadable(std::string_view text, size_t mostReplaced) {
    Rewriter rewriter(text);
    Scan(text, rewriter);
    if (rewriter.Replaced() > mostReplaced)
        return ReadableText{.Replaced = rewriter.Replaced()};
    if (rewriter.StartWriting())
        Scan(text, rewriter);
    return rewriter.Finish();
}

/// Builds a document from the parser's events in time and memory that grow with its length. The library's own builder
/// searches an ordered object's members for every key it reads, which makes a large object take quadratic time; a
/// hash of the keys would let keys chosen to collide do the same. So each open container gathers its items here, and
/// becomes the library's array or ordered map, of just their number, when it closes. Copying, comparing and writing a
/// document recurse, so a container nested deeper than `MaxDepth` is read as unreadable, and so is a number beyond a
/// double's range, which `MakeReadable` has written as 0; the rest of the document is read.
class DocumentBuilder {
public:
    using Node = DocumentNode;

    DocumentBuilder(std::vector<size_t> numbersBeyondDouble, size_t mostValues)
        : _beyond(std::move(numbersBeyondDouble)), _mostValues(mostValues) {}

    Node TakeResult() { return std::move(_result); }
    /// Read so far, of every kind, one past `mostValues` when there were more.
    size_t Values() const { return _values; }

    // The parser's events, under the names it calls them by.
    bool null() { return PutValue(nullptr); }
    bool boolean(bool value) { return PutValue(value); }
    bool number_integer(Node::number_integer_t value) { return PutNumber(value); }
    bool number_unsigned(Node::number_unsigned_t value) { return PutNumber(value); }
    bool number_float(Node::number_float_t value, const std::string& /*text*/) { return PutNumber(value); }
    bool string(std::string& value) { return PutValue(std::move(value)); }
    bool binary(Node::binary_t& /*value*/) { return false; } // JSON text has none
    bool start_object(std::size_t /*unknown*/) { return Open(true); }
    bool start_array(std::size_t /*unknown*/) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& key);
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Node::exception& /*error*/) {
        return false;
    }

private:
    /// An open container. Frames are kept for the next container as deep, so that their room is reused.
    struct Frame {
        bool IsObject = false;
        std::vector<Node> Items; ///< Of an array.
        Members Keyed;           ///< Of an object.
    };

    /// Puts a complete value where it goes: the member just named, the end of the array, or the root.
    bool Put(Node value);
    /// Puts a value unless it is inside a container that is too deep; false if there is no room.
    bool PutValue(Node value);
    bool PutNumber(Node value);
    bool Open(bool isObject);
    bool Close();

    Node _result;
    std::vector<Frame> _frames;
    size_t _open = 0;    ///< Of the frames, those in use.
    size_t _skipped = 0; ///< Containers open inside one that is too deep, itself included.
    std::vector<size_t> _beyond;
    size_t _numbers = 0; ///< Read so far.
    size_t _mostValues;
    size_t _values = 0;
};

/// A key that comes again keeps its first place and takes the last value, as the library's own reading does. Keys
/// are compared whole, never hashed, so no choice of keys costs more than sorting them.
void KeepLastOfEachKey(Members& members) {
    if (members.size() < 2)
        return;
    if (members.size() < SortedFrom) {
        bool repeated = false;
        for (size_t index = 1; index < members.size() && !repeated; ++index) {
            for (size_t earlier = 0; earlier < index && !repeated; ++earlier)
                repeated = members[earlier].first == members[index].first;
        }
        if (!repeated)
            return;
    }
    std::vector<std::uint32_t> order(members.size());
    std::iota(order.begin(), order.end(), 0u);
    std::ranges::stable_sort(
        order, [&members](std::uint32_t a, std::uint32_t b) { return members[a].first < members[b].first; });
    std::vector<bool> dropped(members.size());
    size_t drops = 0;
    for (size_t run = 0; run < order.size();) {
        size_t end = run + 1;
        while (end < order.size() && members[order[end]].first == members[order[run]].first)
            dropped[order[end++]] = true;
        if (end - run > 1) {
            members[order[run]].second = std::move(members[order[end - 1]].second);
            drops += end - run - 1;
        }
        run = end;
    }
    if (drops == 0)
        return;
    Members kept;
    kept.reserve(members.size() - drops);
    for (size_t index = 0; index < members.size(); ++index) {
        if (!dropped[index])
            kept.push_back(std::move(members[index]));
    }
    members.swap(kept);
}

/// The library's ordered map of the members, whose values are moved.
DocumentNode::object_t OrderedMap(Members& members) {
    return {std::make_move_iterator(members.begin()), std::make_move_iterator(members.end())};
}

bool DocumentBuilder::key(std::string& key) {
    if (_skipped == 0)
        _frames[_open - 1].Keyed.emplace_back(std::move(key), nullptr);
    return true;
}

bool DocumentBuilder::Put(Node value) {
    if (_open == 0) {
        _result = std::move(value);
        return true;
    }
    Frame& frame = _frames[_open - 1];
    if (!frame.IsObject) {
        frame.Items.push_back(std::move(value));
        return true;
    }
    if (frame.Keyed.empty())
        return false; // a value without its key, which the parser never gives
    frame.Keyed.back().second = std::move(value);
    return true;
}

bool DocumentBuilder::PutValue(Node value) {
    return ++_values <= _mostValues && (_skipped > 0 || Put(std::move(value)));
}

bool DocumentBuilder::PutNumber(Node value) {
    const bool beyond = std::ranges::binary_search(_beyond, _numbers++);
    return PutValue(beyond ? Unreadable() : std::move(value));
}

bool DocumentBuilder::Open(bool isObject) {
    if (++_values > _mostValues)
        return false;
    if (_skipped == 0 && _open >= MaxDepth && !Put(Unreadable()))
        return false;
    if (_skipped > 0 || _open >= MaxDepth) {
        ++_skipped;
        return true;
    }
    if (_open == _frames.size())
        _frames.emplace_back();
    _frames[_open++].IsObject = isObject;
    return true;
}

bool DocumentBuilder::Close() {
    if (_skipped > 0) {
        --_skipped;
        return true;
    }
    Frame& frame = _frames[--_open];
    Node container;
    if (frame.IsObject) {
        KeepLastOfEachKey(frame.Keyed);
        container = Node(OrderedMap(frame.Keyed));
        frame.Keyed.clear();
    } else {
        container = Node(
            Node::array_t(std::make_move_iterator(frame.Items.begin()), std::make_move_iterator(frame.Items.end())));
        frame.Items.clear();
    }
    return Put(std::move(container));
}

/// The document as JSON can write it: unreadable values are written as null.
DocumentNode Writable(const DocumentNode& node) {
    if (IsUnreadable(node))
        return nullptr;
    if (node.is_array()) {
        DocumentNode::array_t items;
        items.reserve(node.size());
        for (const DocumentNode& item : node)
            items.push_back(Writable(item));
        return DocumentNode(std::move(items));
    }
    if (node.is_object()) {
        // Gathered as they stand: the keys are known to differ, and looking each up would take quadratic time.
        Members members;
        members.reserve(node.size());
        for (const auto& [key, value] : node.get_ref<const DocumentNode::object_t&>())
            members.emplace_back(key, Writable(value));
        return DocumentNode(OrderedMap(members));
    }
    return node;
}

bool HoldsUnreadable(const DocumentNode& node) {
    if (IsUnreadable(node))
        return true;
    return node.is_structured() &&
           std::ranges::any_of(node, [](const DocumentNode& child) { return HoldsUnreadable(child); });
}

double ShortestDouble(float value) {
    const std::string digits = fmt::format("{}", value);
    double result = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), result);
    return result;
}

} // namespace

struct Json::Reading {
    std::shared_ptr<size_t> ValuesLeft; ///< Of the whole reply, shared with the documents that its texts held.
    /// The texts of this document read so far, by their place in it, which stays while no value of it is written.
    std::unordered_map<const Node*, std::optional<Json>> Carried;
};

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
    json._reading = _reading;
    return json;
}

const Json::Node& Json::Read() const {
    static const Node null;
    return _node ? *_node : null;
}

Json::Node& Json::Write() {
    if (_node.use_count() != 1)
        _node = std::make_shared<Node>(Read());
    // What is written was not read from outside: its texts are read anew, within the same budget.
    if (_reading && _reading.use_count() != 1)
        _reading = std::make_shared<Reading>(Reading{_reading->ValuesLeft, {}});
    else if (_reading)
        _reading->Carried.clear();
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
    return ParseWithin(text, nullptr);
}

std::optional<Json> Json::Parse(std::string_view text, size_t mostValues) {
    return ParseWithin(text, std::make_shared<size_t>(mostValues));
}

// Though const, this changes what every value of the document shares: the budget left, and the readings kept by the
// place of their texts in the document, which `Write` drops before any value of it changes in place.
std::optional<Json> Json::Carried() const {
    if (!IsString())
        return IsNull() ? std::nullopt : std::optional(*this);
    const Node::string_t& text = Read().get_ref<const Node::string_t&>();
    if (!_reading)
        return ParseWithin(text, nullptr);
    const auto [read, isFirst] = _reading->Carried.try_emplace(&Read());
    if (isFirst)
        read->second = ParseWithin(text, _reading->ValuesLeft);
    return read->second;
}

std::optional<Json> Json::ParseWithin(std::string_view text, std::shared_ptr<size_t> valuesLeft) {
    // The library's parser takes a NUL byte for the end of the text, whatever follows it; JSON has none outside
    // strings, and inside them it would have to be escaped.
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    // Each character that cannot be decoded counts as a value: its U+FFFD is three bytes, however short it was.
    const size_t most = valuesLeft ? *valuesLeft : std::numeric_limits<size_t>::max();
    std::optional<ReadableText> readable = MakeReadable(text, most);
    const size_t replaced = readable ? readable->Replaced : 0;
    if (replaced > most) {
        *valuesLeft = 0;
        return std::nullopt;
    }
    DocumentBuilder builder(readable ? std::move(readable->Beyond) : std::vector<size_t>{}, most - replaced);
    const bool parsed = Node::sax_parse(readable ? std::string_view(readable->Text) : text, &builder);
    if (valuesLeft)
        *valuesLeft -= std::min(*valuesLeft, builder.Values() + replaced);
    if (!parsed)
        return std::nullopt;
    Json json = Holding(builder.TakeResult());
    if (valuesLeft)
        json._reading = std::make_shared<Reading>(Reading{std::move(valuesLeft), {}});
    return json;
}

std::string Json::ToText(int indent) const {
    const auto write = [indent](const Node& node) {
        return node.dump(indent, ' ', false, Node::error_handler_t::replace);
    };
    return HoldsUnreadable(Read()) ? write(Writable(Read())) : write(Read());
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
