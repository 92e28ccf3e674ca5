#pragma once

#include "engine/core/Log.h"
#include "framework/OrvLog.h"

#include <algorithm>
#include <string>
#include <vector>

/// Turns the game's loggers on and collects what is written while it exists.
class LoggedLines : public Engine::Object {
public:
    LoggedLines() {
        Orvanta::OrvLog::SetDebugModeOn(true);
        Engine::Log::Written.Subscribe(this, [this](Engine::LogKind kind, std::string_view text) {
            Lines.emplace_back(text);
            if (kind == Engine::LogKind::Notice)
                Notices.emplace_back(text);
        });
    }

    /// How many lines contain `part`.
    int Count(std::string_view part) const { return CountIn(Lines, part); }

    /// How many of the lines that are shown without `--verbose` contain `part`.
    int CountNotices(std::string_view part) const { return CountIn(Notices, part); }

    std::vector<std::string> Lines;
    std::vector<std::string> Notices;

private:
    static int CountIn(const std::vector<std::string>& lines, std::string_view part) {
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
};
