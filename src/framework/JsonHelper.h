#pragma once

#include "framework/JsonCodec.h"

/// Arrays of records as the member "Items" of an object.
namespace Game::JsonHelper {

/// Wraps the text of a bare array.
inline std::string FixJson(std::string_view value) {
    return R"({"Items":)" + std::string(value) + "}";
}

template <class T>
std::string ToJson(const std::vector<T>& array) {
    return Engine::Json::Object({{"Items", Orvanta::JsonCodec::WriteArray(array)}}).ToText();
}

/// None for malformed text, or when "Items" is not an array of `T`.
template <class T>
std::optional<std::vector<T>> FromJson(std::string_view json) {
    return Orvanta::JsonCodec::ReadArray<T>(Engine::Json::Parse(json).value_or(Engine::Json())["Items"]);
}

} // namespace Game::JsonHelper
