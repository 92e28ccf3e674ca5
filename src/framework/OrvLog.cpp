#include "framework/OrvLog.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <fmt/core.h>

namespace Orvanta {

using namespace Engine;

namespace {

struct LogSwitch {
    bool IsOn = false;
};

} // namespace

OrvLog::OrvLog(std::string componentName, DebugLevels debugLevel)
    : DebugLevel(debugLevel), _componentName(std::move(componentName)) {}

bool OrvLog::IsDebugModeOn() {
    return Global<LogSwitch>().IsOn;
}

void OrvLog::SetDebugModeOn(bool on) {
    Global<LogSwitch>().IsOn = on;
}

std::string OrvLog::ComponentName() const {
    return _componentName.empty() ? std::string() : fmt::format("[{}] ", _componentName);
}

std::string OrvLog::Line(std::string_view log, std::string_view prefix) const {
    const std::string bracketedPrefix = prefix.empty() ? std::string() : fmt::format("[{}]", prefix);
    return fmt::format("{}{}: {}", ComponentName(), bracketedPrefix, log);
}

void OrvLog::Debug(std::string_view log, std::string_view prefix) const {
    ShowIfWanted(log, DebugLevels::Debug, prefix);
}

void OrvLog::Info(std::string_view log, std::string_view prefix) const {
    ShowIfWanted(log, DebugLevels::Info, prefix);
}

void OrvLog::Warning(std::string_view log, std::string_view prefix) const {
    ShowIfWanted(log, DebugLevels::Warning, prefix);
}

void OrvLog::Error(std::string_view log, std::string_view prefix) const {
    ShowIfWanted(log, DebugLevels::Error, prefix);
}

void OrvLog::Notice(std::string_view log, std::string_view prefix) const {
    Log::Notice(Line(log, prefix));
}

void OrvLog::ShowIfWanted(std::string_view log, DebugLevels debugLevel, std::string_view prefix) const {
    if (DebugLevel <= debugLevel)
        ShowLog(log, debugLevel, prefix);
}

void OrvLog::ShowLog(std::string_view log, DebugLevels debugLevel, std::string_view prefix) const {
    if (!IsDebugModeOn())
        return;
    const std::string line = Line(log, prefix);
    switch (debugLevel) {
    case DebugLevels::Debug: Log::Debug(line); break;
    case DebugLevels::Info: Log::Message(line); break;
    case DebugLevels::Warning: Log::Warning(line); break;
    case DebugLevels::Exception: Log::Exception(line); break;
    case DebugLevels::Error:
    case DebugLevels::Special: Log::Error(line); break;
    case DebugLevels::None: break;
    }
}

} // namespace Orvanta
