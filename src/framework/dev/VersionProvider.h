/*
 * Reads the build number and commit from a JSON file at each call, with defaults when the file
 * does not exist.
 */
#pragma once

#include "engine/core/Assets.h"

#include <string>

namespace Game {

/// What a build process may leave in assets/settings/Version.json, for developers.
struct VersionProvider {
    static VersionProvider Instance() {
        constexpr const char* file = "settings/Version.json";
        const VersionProvider defaults;
        if (!std::filesystem::exists(Engine::Assets::Path(file)))
            return defaults;
        const Engine::Json json = Engine::Assets::ReadJson(file);
        // Each field falls back separately: a file with only a `BuildNumber` of 42 gives 42 and
        // "none-auto".
        return {json["BuildNumber"].AsInt().value_or(defaults.BuildNumber),
                json["Commit"].AsString().value_or(defaults.Commit)};
    }

    int BuildNumber = 1;
    std::string Commit = "none-auto";
};

} // namespace Game
