#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A JSON value whose members keep their order. Reading never throws: what is absent or of another kind reads as none.
/// Copies are independent. This is also what keeps the library's slow header out of the game's files.
class Json {
public:
    Json() = default; ///< null
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value); ///< Written with the fewest digits that read back as the same float.
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(const std::string& value);

    static Json Object(const std::vector<std::pair<std::string, Json>>& members = {});
    static Json Array(const std::vector<Json>& items = {});

    /// None for malformed text. A number beyond a double's range, or a container nested deeper than any honest
    /// document's, is a value of no kind: every reading of it is none, as of a value of the wrong kind, `ToText` writes
    /// it as null, and the rest of the document is read. What is not valid Unicode in a string or a key, a byte that
    /// is not UTF-8 or an escaped surrogate without its pair, reads as U+FFFD, as `ToText` writes it.
    static std::optional<Json> Parse(std::string_view text);
    /// The same, and none when the text holds more than `mostValues` values, counting containers, those inside them,
    /// the unreadable ones and each character that could not be decoded: for text from outside, whose length alone
    /// does not bound what reading it costs. The document keeps what is left of that budget for the texts that it
    /// carries (`Carried`).
    static std::optional<Json> Parse(std::string_view text, size_t mostValues);

    /// JSON inside JSON, as a reply carries its settings: a text is read as the document that it holds, within what is
    /// left of the budget of the document that this value belongs to, which the values read take from it, so that
    /// however deep texts are nested, all that one reply carries costs at most its budget. A text is read once: its
    /// document keeps the reading, which every later call gives, whoever makes it, at no further cost, so that the
    /// order in which a reply's readers come changes nothing. A document read without a budget has none here either,
    /// and reads a text at each call. Any other value is itself; none for null, malformed text and text over the
    /// budget.
    std::optional<Json> Carried() const;

    /// Compact, unless an indent is given. Invalid UTF-8 is replaced.
    std::string ToText(int indent = -1) const;

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsInteger() const; ///< A number written without fraction or exponent.
    bool IsBool() const;

    bool Has(std::string_view key) const;

    /// The member or item; null when there is none.
    Json operator[](std::string_view key) const;
    Json operator[](int index) const;

    /// Of an array or an object; otherwise 0.
    int Size() const;
    std::vector<Json> Items() const;
    std::vector<std::pair<std::string, Json>> Members() const;

    /// Integers are cut toward zero, and are none when they do not fit.
    std::optional<int> AsInt() const;
    std::optional<std::int64_t> AsLong() const;
    std::optional<float> AsFloat() const;
    std::optional<double> AsDouble() const;
    std::optional<bool> AsBool() const;
    std::optional<std::string> AsString() const;
    std::optional<Vec3> AsVec3() const;   ///< From [x, y, z].
    std::optional<Color> AsColor() const; ///< From "#rrggbb" or "#rrggbbaa".

    /// Adds or replaces a member. Anything but an object becomes an empty object first.
    Json& Set(std::string_view key, const Json& value);
    void Erase(std::string_view key);

    /// Appends an item. Anything but an array becomes an empty array first.
    Json& Add(const Json& item);

    bool operator==(const Json& other) const;

private:
    using Node = nlohmann::ordered_json;
    /// What a document read from outside shares among its values: the budget and the texts read so far.
    struct Reading;

    static Json Holding(Node node);
    static std::optional<Json> ParseWithin(std::string_view text, std::shared_ptr<size_t> valuesLeft);
    Json Child(const Node& node) const;
    const Node& Read() const;
    Node& Write();

    std::shared_ptr<Node> _node; ///< May point into a larger document; copied before a write while shared.
    /// Of the document read from outside that this value belongs to; none without a budget.
    std::shared_ptr<Reading> _reading;
};

/// A value that a file shipped with the game must hold, such as a tuning number: a missing or malformed one is a
/// fault of the build, so it throws, naming `what`, rather than reading as none.
template <class T>
T Expected(std::optional<T> value, std::string_view what) {
    if (!value)
        throw std::runtime_error("\"" + std::string(what) + "\" is missing or malformed");
    return *std::move(value);
}

/// The member `key` of such a file's entry, read by one of the `As...` methods.
template <class T>
T Required(const Json& entry, std::string_view key, std::optional<T> (Json::*read)() const) {
    return Expected((entry[key].*read)(), key);
}

} // namespace Engine
