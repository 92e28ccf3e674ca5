/*
 * Defines three C library calls in the program itself, notes each in the living WatchedCalls and
 * hands it on.
 */
#include "support/WatchedCalls.h"

#include <dlfcn.h>

#include <filesystem>

namespace {

// Null while nothing watches; calls are then only passed on.
std::vector<std::string>* Watched = nullptr;

// Linux links each open descriptor to its file here; an unreadable link gives "".
std::string PathOf(int descriptor) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
}

template <class Function>
Function* Real(const char* name) {
    // RTLD_NEXT looks past this program's own definition, which would otherwise call itself
    // without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

WatchedCalls::WatchedCalls() {
    Watched = &_calls;
}

WatchedCalls::~WatchedCalls() {
    Watched = nullptr;
}

// SQLite reaches these through the program too, so its own syncs are watched as well.
extern "C" int fdatasync(int descriptor) {
    static auto* const real = Real<int(int)>("fdatasync");
    // Noted before the real call, so a failing sync is listed too.
    if (Watched)
        Watched->push_back("data of " + PathOf(descriptor));
    return real(descriptor);
}

extern "C" int fsync(int descriptor) {
    static auto* const real = Real<int(int)>("fsync");
    if (Watched)
        Watched->push_back("all of " + PathOf(descriptor));
    return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static auto* const real = Real<int(const char*, const char*)>("rename");
    if (Watched)
        Watched->push_back(std::string("rename ") + from + " to " + to);
    return real(from, to);
}
