#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Playtest {

class Driver;

/// Thrown by a command that cannot do as told; its text becomes the answer's "error".
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What follows a command's name. The readers throw a `CommandError` for a word that is missing or of the wrong kind.
class Arguments {
public:
    /// `text` is all that follows the name, blanks included.
    explicit Arguments(std::string_view text);

    /// All of it as one text, for what may contain blanks, without those at either end.
    const std::string& Whole() const { return _text; }

    /// All that follows the one blank after the name, blanks included, for a text that is to be taken as it stands.
    const std::string& AsWritten() const { return _written; }

    int Count() const { return static_cast<int>(_words.size()); }
    const std::string& Word(int index) const;
    float Number(int index) const;

    /// A number that is not negative.
    float Seconds(int index) const;

    /// True for "on", false for "off".
    bool Switch(int index) const;

private:
    std::string _text;
    std::string _written;
    std::vector<std::string> _words;
};

/// Does its work and returns the members that the answer gets after "ok"; `{}` for none.
using Command = std::function<Engine::Json(Driver&, const Arguments&)>;
using CommandTable = std::map<std::string, Command>;

} // namespace Playtest
