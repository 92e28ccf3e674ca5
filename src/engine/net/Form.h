#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// The fields of a form post, kept in the order they were added.
class Form {
public:
    using Field = std::pair<std::string, std::string>;

    Form& Add(std::string name, std::string value);

    /// Adds a number with a decimal point, whatever the culture.
    Form& Add(std::string name, float value);

    template <std::integral Integer>
    Form& Add(std::string name, Integer value) {
        return Add(std::move(name), std::to_string(value));
    }

    /// Adds the field only when it has something to say.
    Form& AddUnlessEmpty(std::string name, std::string value);

    const std::vector<Field>& Fields() const { return _fields; }

    /// The body of an application/x-www-form-urlencoded post.
    std::string Encode() const;

private:
    std::vector<Field> _fields;
};

} // namespace Engine
