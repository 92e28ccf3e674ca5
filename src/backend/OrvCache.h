#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Files that can be fetched again, in named folders under the cache folder. A failure is logged, never thrown.
/// A name that is not plain is refused, since names may come from a server, and a link in the cache is never followed.
namespace Orvanta::OrvCache {

/// Whether `name` names a file directly inside a folder and nothing else.
bool IsPlainFileName(std::string_view name);

std::filesystem::path GetFolderPath(const std::string& cacheFolderName);
/// Whether something other than a folder, such as a link, stands in place of the cache or its folder of this name, so
/// that a path into the folder would lead elsewhere. A folder not made yet leads nowhere else.
bool LeadsElsewhere(const std::string& cacheFolderName);
bool DoesFileExist(const std::string& cacheFolderName, const std::string& fileName);

/// Puts a new file in place of whatever stood at its name, creating its folder first, and gives its full path; none
/// when it could not be written.
std::optional<std::filesystem::path> WriteFile(const std::string& cacheFolderName, const std::string& fileName,
                                               std::string_view bytes);
/// None when the file is missing, is not a regular file, or holds more than `maxBytes`.
std::optional<std::string> ReadFile(const std::string& cacheFolderName, const std::string& fileName, size_t maxBytes);

/// Without a new name the file keeps its own.
void MoveFile(const std::string& cacheFolderName, const std::string& fileName, const std::string& destinationFolder,
              const std::string& newFileName = {});

/// A link in place of the file goes itself.
void DeleteFile(const std::string& cacheFolderName, const std::string& fileName);

void DeleteDirectory(const std::string& cacheFolderName);

} // namespace Orvanta::OrvCache
