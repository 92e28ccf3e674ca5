#include "backend/OrvCache.h"

#include "engine/device/AppInfo.h"
#include "engine/storage/RegularFile.h"
#include "framework/OrvLog.h"

namespace Orvanta::OrvCache {
namespace {

namespace fs = std::filesystem;

const OrvLog Logger{"OrvCache", DebugLevels::Warning};

/// What a system allows, less the room that a file needs for the name of its draft.
constexpr size_t MaxFileNameBytes = 250;

fs::path FilePath(const std::string& cacheFolderName, const std::string& fileName) {
    if (!IsPlainFileName(fileName))
        throw std::runtime_error("Not a plain file name: " + fileName);
    return GetFolderPath(cacheFolderName) / fileName;
}

// Links are never followed: one in place of a folder or a file could lead to anything on the device.

/// The cache's own entry in the profile; a link there would lead every folder of it elsewhere.
fs::path Root() {
    return Engine::AppInfo::Current().CacheFolder;
}

/// The folder's own entry, without the trailing separator through which it would be followed if it were a link.
fs::path FolderEntry(const std::string& cacheFolderName) {
    return Root() / cacheFolderName;
}

fs::file_type TypeOf(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type();
}

bool IsOwnFolder(const std::string& cacheFolderName) {
    return TypeOf(Root()) == fs::file_type::directory &&
           TypeOf(FolderEntry(cacheFolderName)) == fs::file_type::directory;
}

/// Takes out a link that stands where a folder or file of the cache is to be.
void RemoveLink(const fs::path& path) {
    if (TypeOf(path) == fs::file_type::symlink) {
        Logger.Warning("OrvCache", "Removing a link in the cache: " + path.string());
        fs::remove(path);
    }
}

void CreateOwnFolder(const std::string& cacheFolderName) {
    for (const fs::path& folder : {Root(), FolderEntry(cacheFolderName)}) {
        RemoveLink(folder);
        fs::create_directories(folder);
    }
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

bool LeadsElsewhere(const std::string& cacheFolderName) {
    const auto isStrange = [](const fs::path& path) {
        const fs::file_type type = TypeOf(path);
        return type != fs::file_type::directory && type != fs::file_type::not_found;
    };
    return isStrange(Root()) || isStrange(FolderEntry(cacheFolderName));
}

bool DoesFileExist(const std::string& cacheFolderName, const std::string& fileName) {
    return IsPlainFileName(fileName) && IsOwnFolder(cacheFolderName) &&
           TypeOf(FilePath(cacheFolderName, fileName)) == fs::file_type::regular;
}

std::optional<fs::path> WriteFile(const std::string& cacheFolderName, const std::string& fileName,
                                  std::string_view bytes) {
    try {
        const fs::path path = FilePath(cacheFolderName, fileName);
        CreateOwnFolder(cacheFolderName);
        // Fetched again when it is lost.
        Engine::RegularFile::Replace(path, bytes, Engine::RegularFile::Durability::Unsynced);
        return path;
    } catch (const std::runtime_error& failure) {
        Logger.Error("OrvCache", failure.what());
        return std::nullopt;
    }
}

std::optional<std::string> ReadFile(const std::string& cacheFolderName, const std::string& fileName, size_t maxBytes) {
    if (!DoesFileExist(cacheFolderName, fileName))
        return std::nullopt;
    try {
        return Engine::RegularFile::Read(FilePath(cacheFolderName, fileName), maxBytes);
    } catch (const Engine::RegularFile::Error& failure) {
        Logger.Warning("OrvCache", failure.what());
        return std::nullopt;
    }
}

void MoveFile(const std::string& cacheFolderName, const std::string& fileName, const std::string& destinationFolder,
              const std::string& newFileName) {
    try {
        if (!IsOwnFolder(cacheFolderName))
            throw std::runtime_error(cacheFolderName + " is not a folder of the cache");
        CreateOwnFolder(destinationFolder);
        fs::rename(FilePath(cacheFolderName, fileName),
                   FilePath(destinationFolder, newFileName.empty() ? fileName : newFileName));
    } catch (const std::runtime_error& failure) {
        Logger.Warning("OrvCache", std::string("Moving file failed ") + failure.what());
    }
}

void DeleteFile(const std::string& cacheFolderName, const std::string& fileName) {
    try {
        if (!IsOwnFolder(cacheFolderName))
            throw std::runtime_error(cacheFolderName + " is not a folder of the cache");
        fs::remove(FilePath(cacheFolderName, fileName));
    } catch (const std::runtime_error& failure) {
        Logger.Warning("OrvCache", std::string("Deleting file failed ") + failure.what());
    }
}

void DeleteDirectory(const std::string& cacheFolderName) {
    // Of a link only the link goes, and links inside the folder are removed as they are.
    if (TypeOf(Root()) != fs::file_type::directory)
        return;
    std::error_code error;
    fs::remove_all(FolderEntry(cacheFolderName), error);
    if (error)
        Logger.Warning("OrvCache", "Deleting directory failed " + error.message());
}

} // namespace Orvanta::OrvCache
