#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace Game {

/// A row of a table that gives pieces of art the names by which the catalogue's data calls for them.
template <typename T>
struct Named {
    std::string_view Name;
    T Value;
};

/// The value called `name`; throws, naming the `kind` of thing looked for, when there is none.
template <typename T, std::size_t Count>
const T& FindNamed(const Named<T> (&table)[Count], std::string_view name, std::string_view kind) {
    for (const Named<T>& row : table) {
        if (row.Name == name) {
            return row.Value;
        }
    }
    throw std::runtime_error(fmt::format("there is no {} called \"{}\"", kind, name));
}

} // namespace Game
