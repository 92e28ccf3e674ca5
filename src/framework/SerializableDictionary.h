#pragma once

#include "framework/JsonCodec.h"

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Game {

/// The common base of every stored dictionary, whatever its types.
class DrawableDictionary {
protected:
    DrawableDictionary() = default;
};

/// A dictionary that keeps its pairs in the order of their insertion, and is stored as two parallel arrays.
/// Adding or removing a pair ends the references to all values.
template <class TKey, class TValue>
class SerializableDictionary : public DrawableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<Pair> pairs) {
        for (const Pair& pair : pairs)
            Add(pair.first, pair.second);
    }

    int Count() const { return static_cast<int>(_pairs.size()); }
    bool ContainsKey(const TKey& key) const { return _positions.contains(key); }
    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }

    /// Throws for a missing key.
    TValue& At(const TKey& key) { return _pairs[_positions.at(key)].second; }
    const TValue& At(const TKey& key) const { return _pairs[_positions.at(key)].second; }

    /// Null for a missing key.
    TValue* TryGetValue(const TKey& key) { return ContainsKey(key) ? &At(key) : nullptr; }
    const TValue* TryGetValue(const TKey& key) const { return ContainsKey(key) ? &At(key) : nullptr; }

    /// Throws for a key that is present.
    void Add(const TKey& key, TValue value) {
        if (!_positions.emplace(key, _pairs.size()).second)
            throw std::invalid_argument("The dictionary already has that key.");
        _pairs.emplace_back(key, std::move(value));
    }

    /// Adds the pair, or replaces the value in its place.
    void Set(const TKey& key, TValue value) {
        if (ContainsKey(key))
            At(key) = std::move(value);
        else
            Add(key, std::move(value));
    }

    bool Remove(const TKey& key) {
        const auto entry = _positions.extract(key);
        if (!entry)
            return false;
        _pairs.erase(_pairs.begin() + static_cast<std::ptrdiff_t>(entry.mapped()));
        for (std::size_t i = entry.mapped(); i < _pairs.size(); ++i)
            _positions[_pairs[i].first] = i;
        return true;
    }

    /// Whether the key is present with an equal value.
    bool Contains(const Pair& pair) const {
        const TValue* value = TryGetValue(pair.first);
        return value && *value == pair.second;
    }

    /// Takes the pair out only when the key holds an equal value.
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }

    void Clear() {
        _pairs.clear();
        _positions.clear();
    }

    std::vector<TKey> Keys() const { return Column(&Pair::first); }
    std::vector<TValue> Values() const { return Column(&Pair::second); }

    /// {"_keys":[...],"_values":[...]}
    Engine::Json ToJson() const {
        return Engine::Json::Object(
            {{"_keys", Orvanta::JsonCodec::WriteArray(Keys())}, {"_values", Orvanta::JsonCodec::WriteArray(Values())}});
    }

    /// Replaces the pairs, unless an array is missing or unreadable. Of two equal keys the later wins; a key without a
    /// value gets the default.
    void Load(const Engine::Json& json) {
        const auto keys = Orvanta::JsonCodec::ReadArray<TKey>(json["_keys"]);
        const auto values = Orvanta::JsonCodec::ReadArray<TValue>(json["_values"]);
        if (!keys || !values)
            return;
        Clear();
        _pairs.reserve(keys->size());
        _positions.reserve(keys->size());
        for (std::size_t i = 0; i < keys->size(); ++i)
            Set((*keys)[i], i < values->size() ? (*values)[i] : TValue());
    }

private:
    template <class T>
    std::vector<T> Column(T Pair::*member) const {
        std::vector<T> column;
        column.reserve(_pairs.size());
        for (const Pair& pair : _pairs)
            column.push_back(pair.*member);
        return column;
    }

    std::vector<Pair> _pairs;
    std::unordered_map<TKey, std::size_t> _positions;
};

} // namespace Game
