/*
 * Splits a command's text once, on construction, and has the typed readers build on Word, so that
 * a missing word raises the same error in each.
 */
#include "playtest/Command.h"

#include "engine/core/Text.h"

#include <iterator>
#include <sstream>

namespace Playtest {

// For " hi  there " the trimmed text is "hi  there", the written one "hi  there " and the words
// are "hi" and "there". An empty text has no leading blank to drop, hence the 0.
Arguments::Arguments(std::string_view text)
    : _text(Engine::Text::Trim(text)), _written(text.substr(text.empty() ? 0 : 1)) {
    std::istringstream words(_text);
    _words.assign(std::istream_iterator<std::string>(words), {});
}

const std::string& Arguments::Word(int index) const {
    if (index >= Count())
        throw CommandError("an argument is missing");
    return _words[static_cast<size_t>(index)];
}

float Arguments::Number(int index) const {
    const std::optional<float> number = Engine::Text::ParseFloat(Word(index));
    if (!number)
        throw CommandError(Word(index) + " is not a number");
    return *number;
}

float Arguments::Seconds(int index) const {
    const float seconds = Number(index);
    if (seconds < 0)
        throw CommandError("time cannot run backwards");
    return seconds;
}

bool Arguments::Switch(int index) const {
    if (Word(index) != "on" && Word(index) != "off")
        throw CommandError(Word(index) + " is neither on nor off");
    return Word(index) == "on";
}

} // namespace Playtest
