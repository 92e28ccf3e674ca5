#pragma once

#include <filesystem>
#include <string>

namespace Engine::UserFolders {

/// Where the system wants the program of that name to keep this user's data. Throws when there is no such place.
std::filesystem::path Data(const std::string& programName);

} // namespace Engine::UserFolders
