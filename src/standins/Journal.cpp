#include "standins/Journal.h"

#include "engine/core/Time.h"

#include <cmath>

namespace StandIns {

using namespace Engine;

Journal::Journal(const std::filesystem::path& file) : _file(file, std::ios::trunc) {
    if (!_file)
        throw std::runtime_error("cannot write " + file.string());
}

void Journal::Write(std::string_view service, std::string_view call, std::string_view name, const Json& data,
                    const Json& extra) {
    constexpr double millisecondsPerSecond = 1000;
    const double time = std::round(Time::RealTime() * millisecondsPerSecond) / millisecondsPerSecond;
    Json line = Json::Object({{"time", time}, {"service", service}, {"call", call}, {"name", name}, {"data", data}});
    if (extra.IsObject()) {
        for (const auto& [key, value] : extra.Members())
            line.Set(key, value);
    }
    _file << line.ToText() << '\n' << std::flush;
}

} // namespace StandIns
