#pragma once

#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>

namespace Detail {

[[noreturn]] inline void ThrowEmpty(const std::source_location& where) {
    throw std::logic_error(std::string(where.file_name()) + ":" + std::to_string(where.line()) +
                           ": expected a value, found none");
}

} // namespace Detail

/// The value that a test needs an optional to hold. An empty one throws, naming the caller's line, so that the test
/// fails there rather than reading past it, which would stop the whole run.
template <class T>
T& Held(std::optional<T>& optional, std::source_location where = std::source_location::current()) {
    if (!optional)
        Detail::ThrowEmpty(where);
    return *optional;
}

template <class T>
const T& Held(const std::optional<T>& optional, std::source_location where = std::source_location::current()) {
    if (!optional)
        Detail::ThrowEmpty(where);
    return *optional;
}

template <class T>
T Held(std::optional<T>&& optional, std::source_location where = std::source_location::current()) {
    if (!optional)
        Detail::ThrowEmpty(where);
    return *std::move(optional);
}
