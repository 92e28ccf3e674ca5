#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A text with its `<b>`, `<size=N>` and `<color=#rrggbb>` tags taken out and turned into spans.
struct RichText {
    /// What one pair of tags does to the bytes [Begin, End) of `Plain`.
    struct Span {
        size_t Begin = 0;
        size_t End = 0;
        bool Bold = false;
        std::optional<float> Size;
        std::optional<Color> Tint;
    };

    std::string Plain;
    std::vector<Span> Spans; ///< Outer spans come before the spans inside them.

    /// Anything that is not one of the three tags stays in the text; a tag left open runs to the end.
    static RichText Parse(std::string_view text);
};

} // namespace Engine
