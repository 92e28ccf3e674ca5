#include "engine/storage/RegularFile.h"

#include "support/TemporaryFolder.h"
#include "support/WatchedCalls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

using Engine::RegularFile;

// The game's own file waits for the disk: its bytes before its name, and its name before the write returns. What can
// be fetched or made again does not wait at all, and is put in place in one step all the same.
TEST(RegularFileSyncTest, AFileIsOnTheDiskBeforeItsNameAndItsNameBeforeTheWriteReturnsUnlessItIsUnsynced) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "store.json";
    const std::string rename = "rename " + file.string() + ".new to " + file.string();
    for (const RegularFile::Durability durability :
         {RegularFile::Durability::Synced, RegularFile::Durability::Unsynced}) {
        const WatchedCalls watched;
        RegularFile::Replace(file, "new", durability);
        if (durability == RegularFile::Durability::Synced)
            EXPECT_THAT(watched.Calls(), testing::ElementsAre("data of " + file.string() + ".new", rename,
                                                              "all of " + folder.Path().string()));
        else
            EXPECT_THAT(watched.Calls(), testing::ElementsAre(rename));
    }
}

} // namespace
