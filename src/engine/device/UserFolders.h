#pragma once

#include <filesystem>
#include <string>

namespace Engine::UserFolders {

/// Where the system wants the program of that name to keep this user's data. Throws when there is no such place.
std::filesystem::path Data(const std::string& programName);

/// Unsets each XDG base directory variable that is empty or relative, and drops the relative folders from the lists
/// of them, as the base directory rules ask; SDL, fontconfig and Mesa would take such a value for a path. Call it
/// first thing, before any thread starts.
void HeedBaseDirectoryRules();

} // namespace Engine::UserFolders
