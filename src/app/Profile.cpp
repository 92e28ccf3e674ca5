/*
 * Claims a profile folder for one process: the path is made absolute, the folder created, and a
 * lock file in it locked for as long as the object keeps it open.
 */
#include "app/Profile.h"

#include "engine/device/UserFolders.h"

#include <sys/file.h>

#include <system_error>

namespace App {

Profile::Profile(const std::filesystem::path& folder)
    : _folder(std::filesystem::absolute(folder.empty() ? Engine::UserFolders::Data("velotrix") : folder)) {
    const std::string unusable = "cannot use the profile folder " + _folder.string();
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error)
        throw std::system_error(error, unusable);

    _lockFile = Engine::RegularFile::OpenInPlace(_folder / "lock");
    // LOCK_NB makes this fail at once instead of waiting for the holder.
    if (flock(_lockFile->Descriptor(), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error("the profile " + _folder.string() + " is in use by another game");
}

Profile::~Profile() = default;

} // namespace App
