#include "standins/Journal.h"

#include "engine/core/Time.h"

#include <cmath>

namespace StandIns {

using namespace Engine;

Journal::Journal(const std::filesystem::path& file) : _file(file, std::ios::trunc) {
    if (!_file)
        throw std::runtime_error("cannot write " + file.string());
}

void Journal::Write(std::string_view service, std::string_view call, std::string_view name, const Json& data) {
    constexpr double millisecondsPerSecond = 1000;
    const double time = std::round(Time::RealTime() * millisecondsPerSecond) / millisecondsPerSecond;
    const Json line =
        Json::Object({{"time", time}, {"service", service}, {"call", call}, {"name", name}, {"data", data}});
    _file << line.ToText() << '\n' << std::flush;
}

} // namespace StandIns
