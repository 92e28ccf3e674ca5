#include "engine/storage/RegularFile.h"

#include "support/TemporaryFolder.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// What reaches the disk, and when, shows only after a power cut; so the calls that put it there are watched instead,
// by standing in for them in this program and passing each on.

namespace {

namespace fs = std::filesystem;

std::vector<std::string>* Watched = nullptr;

std::string PathOf(int descriptor) {
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fdatasync(int descriptor) {
    static auto* const real = Real<int(int)>("fdatasync");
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

namespace {

TEST(RegularFileSyncTest, AFileIsOnTheDiskBeforeItsNameAndItsNameBeforeTheWriteReturns) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "store.json";
    std::vector<std::string> calls;
    Watched = &calls;
    Engine::RegularFile::Replace(file, "new");
    Watched = nullptr;
    EXPECT_THAT(calls, testing::ElementsAre("data of " + file.string() + ".new",
                                            "rename " + file.string() + ".new to " + file.string(),
                                            "all of " + folder.Path().string()));
}

} // namespace
