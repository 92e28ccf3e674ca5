/*
 * Counts and delays each sync on the thread that makes it, then hands it to the real call. Nothing
 * is counted or delayed until Slow has named the frames' thread. The counters only grow, while the
 * names of what was synced gather under a lock until TakeSynced drains them.
 */
#include "SlowSyncs.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

// The game's own code and SQLite alike reach the disk through these two calls, which this program stands in for and
// passes on.

namespace Bench::SlowSyncs {
namespace {

std::atomic<int> DelayMilliseconds = 0;
std::atomic<pid_t> FramesThread = 0;
std::atomic<int> OnFrames = 0;
std::atomic<int> Elsewhere = 0;
std::mutex SyncedLock;
std::vector<std::string> Synced;

template <class Function>
Function* Real(const char* name) {
    // RTLD_NEXT skips this program's own definition, which would otherwise call itself without
    // end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void Before(const char* kind, int descriptor) {
    if (FramesThread == 0)
        return;
    if (gettid() == FramesThread) {
        ++OnFrames;
        std::error_code error;
        // If the link cannot be read, the path is empty and the entry is just "data of ".
        const std::filesystem::path path =
            std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
        const std::lock_guard lock(SyncedLock);
        Synced.push_back(std::string(kind) + " of " + path.filename().string());
    } else {
        ++Elsewhere;
    }
    // The lock is already released here, so TakeSynced never waits out the delay.
    if (const int delay = DelayMilliseconds; delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
}

} // namespace

void Slow(int milliseconds) {
    DelayMilliseconds = milliseconds;
    // Stored last, so that a sync which sees the thread also sees the delay.
    FramesThread = gettid();
}

Counts Counted() {
    return {OnFrames, Elsewhere};
}

std::vector<std::string> TakeSynced() {
    const std::lock_guard lock(SyncedLock);
    return std::exchange(Synced, {});
}

} // namespace Bench::SlowSyncs

extern "C" int fdatasync(int descriptor) {
    static auto* const real = Bench::SlowSyncs::Real<int(int)>("fdatasync");
    Bench::SlowSyncs::Before("data", descriptor);
    return real(descriptor);
}

extern "C" int fsync(int descriptor) {
    static auto* const real = Bench::SlowSyncs::Real<int(int)>("fsync");
    Bench::SlowSyncs::Before("all", descriptor);
    return real(descriptor);
}
