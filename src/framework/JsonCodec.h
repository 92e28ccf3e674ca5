#pragma once

#include "engine/core/Json.h"

#include <concepts>
#include <optional>
#include <string>
#include <vector>

/// JSON for the items of collections: integers, floats, texts and records. A record has `Engine::Json ToJson() const`
/// and `static T FromJson(const Engine::Json&)`, which leaves the fields of absent members at zero.
namespace Orvanta::JsonCodec {

template <class T>
Engine::Json Write(const T& value) {
    if constexpr (requires { value.ToJson(); })
        return value.ToJson();
    else
        return Engine::Json(value);
}

/// None when the value is of another kind.
template <class T>
std::optional<T> Read(const Engine::Json& json) {
    if constexpr (std::same_as<T, int>)
        return json.AsInt();
    else if constexpr (std::same_as<T, float>)
        return json.AsFloat();
    else if constexpr (std::same_as<T, std::string>)
        return json.AsString();
    else
        return json.IsObject() ? std::optional<T>(T::FromJson(json)) : std::nullopt;
}

/// None also for malformed text.
template <class T>
std::optional<T> Parse(std::string_view text) {
    return Read<T>(Engine::Json::Parse(text).value_or(Engine::Json()));
}

template <class Range>
Engine::Json WriteArray(const Range& items) {
    Engine::Json array = Engine::Json::Array();
    for (const auto& item : items)
        array.Add(Write(item));
    return array;
}

/// None unless it is an array of nothing but `T`.
template <class T>
std::optional<std::vector<T>> ReadArray(const Engine::Json& json) {
    if (!json.IsArray())
        return std::nullopt;
    std::vector<T> items;
    for (const Engine::Json& element : json.Items()) {
        std::optional<T> item = Read<T>(element);
        if (!item)
            return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

} // namespace Orvanta::JsonCodec
