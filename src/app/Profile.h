#pragma once

#include <filesystem>

namespace App {

/// The folder of one player's saves, caches and journal, which only one program at a time may use.
class Profile {
public:
    /// Creates the folder if need be; an empty path means the user's data folder. Throws when it is in use or unusable.
    explicit Profile(const std::filesystem::path& folder);
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
    ~Profile();

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
    int _lockFile; ///< The system drops the lock with the process, so a crash leaves none behind.
};

} // namespace App
