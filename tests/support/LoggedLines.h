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
        Engine::Log::Written.Subscribe(this,
                                       [this](Engine::LogKind, std::string_view text) { Lines.emplace_back(text); });
    }

    /// How many lines contain `part`.
    int Count(std::string_view part) const {
        return static_cast<int>(std::ranges::count_if(
            Lines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    std::vector<std::string> Lines;
};
