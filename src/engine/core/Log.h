#pragma once

#include "engine/core/Event.h"

#include <exception>
#include <string_view>

namespace Engine {

/// `Notice` is what the person running the game must see; the others but exceptions are for developers.
enum class LogKind { Message, Warning, Error, Exception, Notice };

/// The engine's log, written to standard error.
class Log {
public:
    static inline StaticEvent<LogKind, std::string_view> Written; ///< Every entry, shown or not.

    /// Without this only notices and exceptions are shown: the other entries are for developers.
    static void SetVerbose(bool verbose);

    static void Message(std::string_view text);
    static void Warning(std::string_view text);
    /// A warning entry that reads "[DEBUG] " and the text, shown as a debug line.
    static void Debug(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);

    /// An error that the person running the game must see, such as a damaged save or data that is lost.
    static void Notice(std::string_view text);

    /// A notice shown as a warning, of what the game does without while nothing is lost or stopped, such as a file
    /// that held nothing of the game's.
    static void Remark(std::string_view text);

    /// Runs `action`; an exception that leaves it is logged and counted instead of passed on. False if one did.
    template <class Action>
    static bool Catching(Action&& action) {
        try {
            action();
            return true;
        } catch (const std::exception& exception) {
            Caught(exception);
            return false;
        }
    }

    /// How many exceptions `Catching` has stopped in this process.
    static int CaughtCount();

private:
    static void Caught(const std::exception& exception);
};

} // namespace Engine
