/*
 * Sends log text two ways: to stderr through spdlog, and to the listeners of `Written`, which is
 * raised even when stderr stays silent. `SetVerbose` opens stderr to messages, warnings, errors
 * and debug text; notices, remarks and exceptions appear there regardless.
 */
#include "engine/core/Log.h"

#include <fmt/core.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Engine {
namespace {

bool isVerbose = false;
int caughtCount = 0;

spdlog::logger MakeLogger() {
    spdlog::logger logger("velotrix", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%n: %l: %v");
    // spdlog's default level, info, would drop debug lines; `isVerbose` does the filtering
    // instead.
    logger.set_level(spdlog::level::debug);
    return logger;
}

void Show(spdlog::level::level_enum level, std::string_view text) {
    // Built on first use, so logging during another file's static initialisation works.
    static spdlog::logger logger = MakeLogger();
    // Passed as a plain view, so braces in the text are not read as format fields.
    logger.log(level, spdlog::string_view_t(text.data(), text.size()));
}

void Write(LogKind kind, spdlog::level::level_enum level, std::string_view text, bool shown) {
    if (shown)
        Show(level, text);
    Log::Written.Raise(kind, text);
}

} // namespace

void Log::SetVerbose(bool verbose) {
    isVerbose = verbose;
}
void Log::Message(std::string_view text) {
    Write(LogKind::Message, spdlog::level::info, text, isVerbose);
}
void Log::Warning(std::string_view text) {
    Write(LogKind::Warning, spdlog::level::warn, text, isVerbose);
}
void Log::Debug(std::string_view text) {
    if (isVerbose)
        Show(spdlog::level::debug, text);
    // Listeners get debug text as a warning, told apart by its prefix alone.
    Written.Raise(LogKind::Warning, fmt::format("[DEBUG] {}", text));
}
void Log::Error(std::string_view text) {
    Write(LogKind::Error, spdlog::level::err, text, isVerbose);
}
void Log::Notice(std::string_view text) {
    Write(LogKind::Notice, spdlog::level::err, text, true);
}
// Differs from `Notice` only in the stderr level.
void Log::Remark(std::string_view text) {
    Write(LogKind::Notice, spdlog::level::warn, text, true);
}
void Log::Exception(std::string_view text) {
    Write(LogKind::Exception, spdlog::level::critical, text, true);
}

int Log::CaughtCount() {
    return caughtCount;
}

void Log::Caught(const std::exception& exception) {
    // Counted before raising, so a listener reading `CaughtCount` sees this one included; direct
    // `Exception` calls are not counted.
    ++caughtCount;
    Exception(exception.what());
}

} // namespace Engine
