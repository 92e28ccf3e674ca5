/*
 * Collects form fields as plain text and escapes them only when the post body is built.
 */
#include "engine/net/Form.h"

#include "engine/core/Text.h"
#include "engine/net/Url.h"

namespace Engine {

Form& Form::Add(std::string name, std::string value) {
    _fields.emplace_back(std::move(name), std::move(value));
    return *this;
}

Form& Form::Add(std::string name, float value) {
    return Add(std::move(name), Text::FromFloat(value));
}

Form& Form::AddUnlessEmpty(std::string name, std::string value) {
    return value.empty() ? *this : Add(std::move(name), std::move(value));
}

std::string Form::Encode() const {
    // Names and values are escaped before joining, so an '&' or '=' inside them cannot pass for a
    // separator: the value "a&b" of field "q" becomes "q=a%26b".
    std::vector<std::string> pairs;
    for (const auto& [name, value] : _fields)
        pairs.push_back(Url::Escape(name) + '=' + Url::Escape(value));
    return Text::Join(pairs, "&");
}

} // namespace Engine
