#include "backend/OrvCache.h"

#include "engine/device/AppInfo.h"
#include "framework/OrvLog.h"

#include <fstream>
#include <sstream>

namespace Orvanta::OrvCache {
namespace {

namespace fs = std::filesystem;

const OrvLog Logger{"OrvCache", DebugLevels::Warning};

constexpr size_t MaxFileNameBytes = 255;

fs::path FilePath(const std::string& cacheFolderName, const std::string& fileName) {
    if (!IsPlainFileName(fileName))
        throw std::runtime_error("Not a plain file name: " + fileName);
    return GetFolderPath(cacheFolderName) / fileName;
}

} // namespace

bool IsPlainFileName(std::string_view name) {
    const auto isForbidden = [](unsigned char byte) { return byte < ' ' || byte == '/' || byte == '\\'; };
    return !name.empty() && name != "." && name != ".." && name.size() <= MaxFileNameBytes &&
           std::ranges::none_of(name, isForbidden);
}

fs::path GetFolderPath(const std::string& cacheFolderName) {
    return Engine::AppInfo::Current().CacheFolder / cacheFolderName / "";
}

bool DoesFileExist(const std::string& cacheFolderName, const std::string& fileName) {
    std::error_code ignored;
    return IsPlainFileName(fileName) && fs::is_regular_file(FilePath(cacheFolderName, fileName), ignored);
}

std::optional<fs::path> WriteFile(const std::string& cacheFolderName, const std::string& fileName,
                                  std::string_view bytes) {
    try {
        const fs::path path = FilePath(cacheFolderName, fileName);
        fs::create_directories(GetFolderPath(cacheFolderName));
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << bytes;
        file.close();
        if (!file) {
            fs::remove(path);
            throw std::runtime_error("Cannot write " + path.string());
        }
        return path;
    } catch (const std::runtime_error& failure) {
        Logger.Error("OrvCache", failure.what());
        return std::nullopt;
    }
}

std::optional<std::string> ReadFile(const std::string& cacheFolderName, const std::string& fileName) {
    if (!DoesFileExist(cacheFolderName, fileName))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << std::ifstream(FilePath(cacheFolderName, fileName), std::ios::binary).rdbuf();
    return bytes.str();
}

void MoveFile(const std::string& cacheFolderName, const std::string& fileName, const std::string& destinationFolder,
              const std::string& newFileName) {
    try {
        fs::create_directories(GetFolderPath(destinationFolder));
        fs::rename(FilePath(cacheFolderName, fileName),
                   FilePath(destinationFolder, newFileName.empty() ? fileName : newFileName));
    } catch (const std::runtime_error& failure) {
        Logger.Warning("OrvCache", std::string("Moving file failed ") + failure.what());
    }
}

void DeleteDirectory(const std::string& cacheFolderName) {
    std::error_code error;
    fs::remove_all(GetFolderPath(cacheFolderName), error);
    if (error)
        Logger.Warning("OrvCache", "Deleting directory failed " + error.message());
}

} // namespace Orvanta::OrvCache
