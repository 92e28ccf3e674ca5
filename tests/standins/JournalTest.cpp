#include "standins/Journal.h"

#include "support/EngineTest.h"
#include "support/LoggedLines.h"
#include "support/TemporaryFolder.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>

using Engine::Json;
using JournalTest = EngineTest;

namespace {

/// The name of each line, or the line itself where it is not JSON.
std::vector<std::string> Names(const std::filesystem::path& file) {
    std::ifstream lines(file);
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);) {
        const std::optional<Json> entry = Json::Parse(line);
        names.push_back(entry ? (*entry)["name"].AsString().value_or("") : line);
    }
    return names;
}

// A disk that takes no more costs the journal its lines, which it says once, and a line that fits again is written.
// A line is written whole or not at all, also when the disk had room for a part of it. No file of the process may
// grow meanwhile beyond the room left, as on a full disk, without filling one.
TEST_F(JournalTest, LinesThatTheDiskRefusesAreLeftOutWithOneLineSaid) {
    for (const std::uintmax_t room : {0, 20}) {
        SCOPED_TRACE(testing::Message() << room << " bytes of room");
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "journal.jsonl";
        const LoggedLines log;
        StandIns::Journal journal(file);
        journal.Write("store", "buy", "first");

        rlimit limit{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
        rlimit full = limit;
        full.rlim_cur = std::filesystem::file_size(file) + room;
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_NE(handler, SIG_ERR);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        journal.Write("store", "buy", "lost");
        journal.Write("store", "buy", "lost too");
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        std::signal(SIGXFSZ, handler);

        journal.Write("store", "buy", "last");
        EXPECT_EQ(log.CountNotices("The journal leaves out its lines until it can write again"), 1);
        EXPECT_THAT(Names(file), testing::ElementsAre("first", "last"));
    }
}

} // namespace
