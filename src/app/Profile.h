#pragma once

#include "engine/storage/RegularFile.h"

#include <filesystem>
#include <optional>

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
    /// The system drops its lock with the process, so a crash leaves none behind.
    std::optional<Engine::RegularFile> _lockFile;
};

} // namespace App
