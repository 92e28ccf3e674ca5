#pragma once

#include "engine/core/Global.h"

#include <filesystem>
#include <string>

namespace Engine {

/// Facts about this installation of the program, filled in before the scene is built.
struct AppInfo {
    static AppInfo& Current() { return Global<AppInfo>(); }

    std::string ProductName;
    std::string Version = "1.0"; ///< major.minor
    bool IsDebugBuild = false;
    std::string BackendUrl = "https://backend.invalid"; ///< The base address, without a trailing slash.
    std::filesystem::path CacheFolder;                  ///< For files that can be fetched again.
};

} // namespace Engine
