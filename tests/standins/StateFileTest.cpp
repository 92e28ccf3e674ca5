/*
 * Checks that the size limit of a state file holds both on load and on save, with a real file in a
 * temporary folder.
 */
#include "standins/StateFile.h"

#include "support/LoggedLines.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using Engine::Json;
using StandIns::StateFile;

namespace {

TEST(StateFileTest, AStateLongerThanItsLimitIsNeitherReadNorWritten) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "store.json";
    const StateFile state(path, "It will keep trying.");
    // The filler alone is as long as the limit, so the JSON around it takes the text past it.
    const std::string filler(StateFile::MaxBytes, 'x');
    std::ofstream(path) << Json::Object({{"x", filler}}).ToText();
    {
        const LoggedLines log;
        EXPECT_EQ(state.Load(), Json::Object());
        EXPECT_EQ(log.Count("store.json: it is longer than"), 1);
    }
    ASSERT_TRUE(state.Save(Json::Object({{"kept", 1}})));
    // The refused save must leave the earlier file whole, which the last load shows.
    EXPECT_FALSE(state.Save(Json::Object({{"x", filler}})));
    EXPECT_EQ(state.Load(), Json::Object({{"kept", 1}}));
}

} // namespace
