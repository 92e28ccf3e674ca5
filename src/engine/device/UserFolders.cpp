#include "engine/device/UserFolders.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace Engine::UserFolders {

std::filesystem::path Data(const std::string& programName) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", programName.c_str()), SDL_free);
    if (!path)
        throw std::runtime_error(std::string("there is no folder for the user's data: ") + SDL_GetError());
    return path.get();
}

} // namespace Engine::UserFolders
