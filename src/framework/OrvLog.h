#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace Orvanta {

/// In order of severity.
enum class DebugLevels { None = 0, Debug = 5, Info = 10, Warning = 20, Exception = 30, Error = 40, Special = 50 };

/// The logger that a class owns under its own name. `prefix` names the operation that writes.
/// It can be a constant: `const Orvanta::OrvLog Logger{"MatchController", Orvanta::DebugLevels::Debug};`.
class OrvLog {
public:
    OrvLog(std::string componentName, DebugLevels debugLevel);

    /// The master switch, off at the start; without it no logger writes anything.
    static bool IsDebugModeOn();
    static void SetDebugModeOn(bool on);

    /// The name as a line begins with it, "[Name] "; empty without a name.
    std::string ComponentName() const;
    void SetComponentName(std::string name) { _componentName = std::move(name); }

    void Debug(std::string_view log, std::string_view prefix = {}) const;
    void Info(std::string_view log, std::string_view prefix = {}) const;
    void Warning(std::string_view log, std::string_view prefix = {}) const;
    void Error(std::string_view log, std::string_view prefix = {}) const;

    /// The same for a message that costs much to build, such as one that holds a whole reply: `log` makes it, and is
    /// called only when the line is written.
    template <std::invocable Make>
    void Debug(Make&& log, std::string_view prefix = {}) const {
        if (Writes(DebugLevels::Debug))
            ShowLog(log(), DebugLevels::Debug, prefix);
    }
    template <std::invocable Make>
    void Error(Make&& log, std::string_view prefix = {}) const {
        if (Writes(DebugLevels::Error))
            ShowLog(log(), DebugLevels::Error, prefix);
    }

    /// Whether a line of that level is written: the switch is on and the level reaches `DebugLevel`.
    bool Writes(DebugLevels debugLevel) const { return DebugLevel <= debugLevel && IsDebugModeOn(); }

    /// Says that data was turned away or not saved: written whatever the switch and the level, as the person running
    /// the game must hear of it.
    void Notice(std::string_view log, std::string_view prefix = {}) const;

    /// Writes at that level whatever `DebugLevel` is.
    void ShowLog(std::string_view log, DebugLevels debugLevel, std::string_view prefix = {}) const;

    DebugLevels DebugLevel; ///< The lowest level that this logger writes.

private:
    std::string Line(std::string_view log, std::string_view prefix) const;
    void ShowIfWanted(std::string_view log, DebugLevels debugLevel, std::string_view prefix) const;

    std::string _componentName;
};

} // namespace Orvanta
