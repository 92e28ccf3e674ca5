#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The text of a JSON array of `count` copies of `item`, such as a reply or a setting that holds as many values as a
/// reply may, or some share of that.
inline std::string ArrayText(size_t count, std::string_view item = "0") {
    std::string text = "[";
    text.reserve(count * (item.size() + 1) + 1);
    for (size_t index = 0; index < count; ++index) {
        if (index > 0)
            text += ',';
        text += item;
    }
    return text + "]";
}
