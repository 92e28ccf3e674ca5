#include "app/Profile.h"

#include "engine/device/UserFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace App {

Profile::Profile(const std::filesystem::path& folder)
    : _folder(std::filesystem::absolute(folder.empty() ? Engine::UserFolders::Data("velotrix") : folder)) {
    const std::string unusable = "cannot use the profile folder " + _folder.string();
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error)
        throw std::system_error(error, unusable);

    _lockFile = open((_folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_lockFile < 0)
        throw std::system_error(errno, std::generic_category(), unusable);
    if (flock(_lockFile, LOCK_EX | LOCK_NB) != 0) {
        close(_lockFile);
        throw std::runtime_error("the profile " + _folder.string() + " is in use by another game");
    }
}

Profile::~Profile() {
    close(_lockFile);
}

} // namespace App
