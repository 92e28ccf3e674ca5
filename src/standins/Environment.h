#pragma once

#include "engine/core/Ref.h"
#include "standins/Journal.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace StandIns {

class StandIn;

/// What all stand-ins of a run share. It outlives them.
struct Environment {
    Environment(const std::filesystem::path& profileFolder, std::uint64_t seed, bool isDriven)
        : ProfileFolder(profileFolder), Seed(seed), IsDriven(isDriven), Calls(profileFolder / "journal.jsonl") {}

    std::filesystem::path ProfileFolder;
    std::uint64_t Seed; ///< For generators of their own: a stand-in never draws from the game's.
    bool IsDriven;      ///< The driver is playing, so nothing may wait for a person.
    Journal Calls;
    std::map<std::string, Engine::Ref<StandIn>> ByName;
};

} // namespace StandIns
