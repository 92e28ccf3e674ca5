#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Engine {
namespace {

bool isVerbose = false;
int caughtCount = 0;

spdlog::logger MakeLogger() {
    spdlog::logger logger("velotrix", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%n: %l: %v");
    return logger;
}

void Write(LogKind kind, spdlog::level::level_enum level, std::string_view text, bool shown) {
    static spdlog::logger logger = MakeLogger();
    if (shown)
        logger.log(level, spdlog::string_view_t(text.data(), text.size()));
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
void Log::Error(std::string_view text) {
    Write(LogKind::Error, spdlog::level::err, text, isVerbose);
}
void Log::Notice(std::string_view text) {
    Write(LogKind::Notice, spdlog::level::err, text, true);
}
void Log::Exception(std::string_view text) {
    Write(LogKind::Exception, spdlog::level::critical, text, true);
}

int Log::CaughtCount() {
    return caughtCount;
}

void Log::Caught(const std::exception& exception) {
    ++caughtCount;
    Exception(exception.what());
}

} // namespace Engine
