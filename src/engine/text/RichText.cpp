/*
 * Splits tagged text into plain bytes and the spans that style them, in one pass from left to
 * right. An opening tag adds a span and puts its index on a stack; a closing tag ends the span on
 * top if it is of the same kind. Whatever fails as a tag is kept as text.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

template <typename Number, typename... Base>
std::optional<Number> ParseNumber(std::string_view digits, Base... base) {
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base...);
    // The number must use up every character: "12" gives 12, while "12px" or nothing at all gives
    // no value.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// The span that an opening tag, given without its brackets, starts.
std::optional<RichText::Span> ParseOpeningTag(std::string_view tag) {
    constexpr std::string_view SizePrefix = "size=";
    constexpr std::string_view ColorPrefix = "color=#";
    constexpr size_t ColorDigits = 6;

    RichText::Span span;
    if (tag == "b") {
        span.Bold = true;
    } else if (tag.starts_with(SizePrefix)) {
        const auto size = ParseNumber<int>(tag.substr(SizePrefix.size()));
        // A size of zero or less is refused, which leaves the tag visible in the text.
        if (!size || *size <= 0)
            return std::nullopt;
        span.Size = static_cast<float>(*size);
    } else if (tag.starts_with(ColorPrefix) && tag.size() == ColorPrefix.size() + ColorDigits) {
        const auto rgb = ParseNumber<uint32_t>(tag.substr(ColorPrefix.size()), 16);
        if (!rgb)
            return std::nullopt;
        span.Tint = Color::Hex(*rgb);
    } else {
        return std::nullopt;
    }
    return span;
}

// Compared with the innermost open span alone. In "<b><size=40>x</b></size>" the "</b>" meets the
// size span and stays as text, and the bold then runs to the end.
bool Closes(std::string_view tag, const RichText::Span& span) {
    return (tag == "/b" && span.Bold) || (tag == "/size" && span.Size) || (tag == "/color" && span.Tint);
}

} // namespace

RichText RichText::Parse(std::string_view text) {
    RichText result;
    std::vector<size_t> openSpans;

    const auto applyTag = [&](std::string_view tag) {
        if (auto span = ParseOpeningTag(tag)) {
            span->Begin = result.Plain.size();
            // Indices, not pointers, because `Spans` may move its elements as it grows.
            openSpans.push_back(result.Spans.size());
            result.Spans.push_back(*span);
            return true;
        }
        if (openSpans.empty() || !Closes(tag, result.Spans[openSpans.back()]))
            return false;
        result.Spans[openSpans.back()].End = result.Plain.size();
        openSpans.pop_back();
        return true;
    };

    for (size_t at = 0; at < text.size(); ++at) {
        const size_t close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        // When this fails, only the "<" is copied and the scan goes on behind it. So in "a < b
        // <b>c</b>" the first "<" stays, and the real tag after it is still found.
        if (close != std::string_view::npos && applyTag(text.substr(at + 1, close - at - 1)))
            at = close;
        else
            result.Plain += text[at];
    }
    for (const size_t index : openSpans)
        result.Spans[index].End = result.Plain.size();
    return result;
}

} // namespace Engine
