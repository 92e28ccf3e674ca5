/*
 * Finds the user's data folder through SDL and tidies the XDG environment variables; since SDL
 * reads `XDG_DATA_HOME` on Linux, the tidying has to come before `Data` to affect it.
 */
#include "engine/device/UserFolders.h"

#include "engine/core/Text.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Engine::UserFolders {

std::filesystem::path Data(const std::string& programName) {
    // SDL allocates this text, so `SDL_free` must release it; the returned path holds its own
    // copy.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", programName.c_str()), SDL_free);
    if (!path)
        throw std::runtime_error(std::string("there is no folder for the user's data: ") + SDL_GetError());
    return path.get();
}

namespace {

/// The absolute folders of a list such as XDG_DATA_DIRS, in their order.
std::string AbsoluteFolders(std::string_view list) {
    // Relative and empty entries drop out, and a colon goes only between kept ones: "/a:b::/c"
    // becomes "/a:/c".
    std::string kept;
    for (const std::string& folder : Text::Split(list, ':')) {
        if (folder.starts_with('/'))
            kept += (kept.empty() ? "" : ":") + folder;
    }
    return kept;
}

} // namespace

// Changes the environment of the whole process, so no other thread may be reading it meanwhile.
void HeedBaseDirectoryRules() {
    for (const char* variable :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(variable);
        // An empty value is removed too, as its first character is the terminator.
        if (value && value[0] != '/')
            unsetenv(variable);
    }
    for (const char* variable : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
        const char* value = std::getenv(variable);
        if (!value)
            continue;
        const std::string kept = AbsoluteFolders(value);
        // With no absolute folder left the variable is unset rather than emptied, so readers see
        // it as missing.
        if (kept.empty())
            unsetenv(variable);
        else if (kept != value)
            setenv(variable, kept.c_str(), 1);
    }
}

} // namespace Engine::UserFolders
