#include "standins/Journal.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace StandIns {

using namespace Engine;

Journal::Journal(const std::filesystem::path& file) {
    const std::string oddity = RegularFile::Oddity(file);
    try {
        // For whoever watches the run, who reads it as it grows: a power cut may lose it.
        RegularFile created = RegularFile::Create(file, RegularFile::Durability::Unsynced);
        created.PutInPlace();
        _file = std::move(created);
    } catch (const RegularFile::Error& error) {
        // The journal is for whoever watches the run, and the game needs none of it.
        Log::Notice(fmt::format("{}. This run's journal is not kept.", error.what()));
        return;
    }
    if (!oddity.empty())
        Log::Remark(fmt::format("{} was {}; a new journal takes its place.", file.string(), oddity));
}

void Journal::Write(std::string_view service, std::string_view call, std::string_view name, const Json& data,
                    const Json& extra) {
    if (!_file)
        return;
    constexpr double millisecondsPerSecond = 1000;
    const double time = std::round(Time::RealTime() * millisecondsPerSecond) / millisecondsPerSecond;
    Json line = Json::Object({{"time", time}, {"service", service}, {"call", call}, {"name", name}, {"data", data}});
    if (extra.IsObject()) {
        for (const auto& [key, value] : extra.Members())
            line.Set(key, value);
    }
    try {
        _file->Write(line.ToText() + '\n');
        _isFailing = false;
    } catch (const RegularFile::Error& error) {
        // A full disk, say: the game goes on without the line, and says so once until one is written again.
        if (!std::exchange(_isFailing, true))
            Log::Notice(fmt::format("{}. The journal leaves out its lines until it can write again.", error.what()));
    }
}

} // namespace StandIns
