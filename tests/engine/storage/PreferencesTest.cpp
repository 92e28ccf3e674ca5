/*
 * Tests the saved preferences against real SQLite files in a temporary profile. A test writes
 * through Preferences, then looks at the result from outside: by a restart and a second opening,
 * by reading the file through the profile, or by the log. The later tests put damaged, misplaced,
 * overlong or odd files in the way and check what is refused, what is set aside and that nothing
 * else is touched.
 */
#include "engine/storage/Preferences.h"

#include "support/EngineTest.h"
#include "support/LoggedLines.h"
#include "support/Oddities.h"
#include "support/TestProfile.h"
#include "support/WatchedCalls.h"

#include <sqlite3.h>

#include <fstream>
#include <limits>
#include <sstream>

using namespace Engine;

namespace {

namespace fs = std::filesystem;

class PreferencesTest : public EngineTest {
protected:
    std::filesystem::path File() const { return _profile.Folder() / "preferences.sqlite"; }

    // Restarts the engine first, so values read afterwards come from the file and not from memory.
    void Reopen() {
        RestartEngine();
        Preferences::Open(File());
    }

    TestProfile _profile;
};

TEST_F(PreferencesTest, EveryKindReadsBackExactlyAfterARestart) {
    // The length is given because the text holds a zero byte, at which a plain C string would end;
    // é takes two bytes in UTF-8. Used as key and as value, it must be stored as data and never
    // run as SQL.
    const std::string awkward("'); DROP TABLE preferences; --\0é", 33);
    Reopen();
    Preferences::SetLong("long", std::numeric_limits<std::int64_t>::min());
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetBool("bool", true);
    Preferences::SetString("digits", "007");
    Preferences::SetString("empty", "");
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");

    Reopen();
    EXPECT_EQ(Preferences::GetLong("long"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetBool("bool"), true);
    // Stored as a number, this would come back as 7.
    EXPECT_EQ(Preferences::GetString("digits"), "007");
    EXPECT_EQ(Preferences::GetString("empty"), "");
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // The value is there but doesn't fit an int, so it reads as none instead of being cut short.
    // Text made of digits is no int either.
    EXPECT_EQ(Preferences::GetInt("long"), std::nullopt);
    EXPECT_EQ(Preferences::GetInt("digits"), std::nullopt);
}

TEST_F(PreferencesTest, NothingOfATransactionIsInTheFileBeforeItsEnd) {
    Reopen();
    Preferences::SetInt("a", 1);
    EXPECT_TRUE(Preferences::Transaction([&] {
        Preferences::SetInt("a", 2);
        Preferences::SetInt("b", 2);
        // Reads the file itself in the middle of the transaction, where the new value must not
        // show yet.
        EXPECT_EQ(_profile.Read("a").AsInt(), 1);
    }));
    EXPECT_EQ(_profile.Read("a").AsInt(), 2);
    EXPECT_EQ(_profile.Read("b").AsInt(), 2);
}

// A save pass waits for the disk once, for its write-ahead log, where a rollback journal waits four times; so a slow
// disk holds the frame that saves that much less, and the pass is on the disk when it returns all the same.
TEST_F(PreferencesTest, ASavePassWaitsForTheDiskOnce) {
    Reopen();
    Preferences::SetInt("a", 1); // the log's first pass also puts its name on the disk
    // Created after the first save, so that only the calls of the transaction below are counted.
    const WatchedCalls watched;
    EXPECT_TRUE(Preferences::Transaction([] {
        Preferences::SetInt("a", 2);
        Preferences::SetString("b", "two");
        Preferences::DeleteKey("c");
    }));
    // ElementsAre also demands that there is no further call, such as one for the main file.
    EXPECT_THAT(watched.Calls(), testing::ElementsAre(testing::EndsWith(File().filename().string() + "-wal")));
}

TEST_F(PreferencesTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
    // Long enough to be a database page, but without SQLite's header.
    const std::string first(4096, 'x');
    _profile.WriteFile("preferences.sqlite", first);
    {
        const LoggedLines log;
        Preferences::Open(File());
        EXPECT_EQ(log.Count("is damaged"), 1);
    }
    // Five values of 3000 bytes make the file longer than the 9000 bytes kept below, so the cut
    // really loses part of it.
    for (int i = 0; i < 5; ++i)
        Preferences::SetString(std::to_string(i), std::string(3000, 'v'));
    // Closes the database before its file is read and cut.
    RestartEngine();
    const std::string truncated = _profile.ReadFile("preferences.sqlite").substr(0, 9000);
    _profile.WriteFile("preferences.sqlite", truncated);

    Reopen();
    Preferences::SetInt("Level", 1);
    // The damaged file is replaced by an empty one, so the old keys are gone.
    EXPECT_FALSE(Preferences::HasKey("0"));
    EXPECT_EQ(_profile.Read("Level").AsInt(), 1);
    EXPECT_TRUE(_profile.ReadFile("preferences.sqlite.damaged") == first);
    // The second damaged file gets a number, as the plain name still holds the first.
    EXPECT_TRUE(_profile.ReadFile("preferences.sqlite.damaged-2") == truncated);
}

TEST_F(PreferencesTest, AFileThatCannotBeOpenedIsAnErrorRatherThanDamage) {
    // SQLite creates a missing file but not a missing folder.
    EXPECT_THROW(Preferences::Open(_profile.Folder() / "missing" / "preferences.sqlite"), std::runtime_error);
}

// A saved game whose path SQLite cannot take, with its journal's name, is refused as too long, not as a file that
// cannot be opened; one byte shorter, it opens and saves.
TEST_F(PreferencesTest, APathTooLongForSqliteIsToldSoAndTheLongestThatItTakesSaves) {
    constexpr size_t Longest = 504;
    // Symbolic links are resolved first, so that the length counted here is that of the real path.
    fs::path folder = fs::canonical(_profile.Folder());
    const std::string name = "/preferences.sqlite";
    // Adds folders of 200 bytes, slash included, while a last one would still have to be longer
    // than that; file systems limit the length of a single name. From 40 bytes the path grows to
    // 240 and then 440.
    while (folder.string().size() + name.size() + 1 < Longest - 200)
        folder /= std::string(199, 'x');
    // Fills up to exactly the limit, the 1 being the slash before this folder. From 440 bytes it
    // takes 504 - 440 - 19 - 1 = 44.
    folder /= std::string(Longest - folder.string().size() - name.size() - 1, 'y');
    fs::create_directories(folder);
    const fs::path longest = folder.string() + name;
    ASSERT_EQ(longest.string().size(), Longest);

    // The x before the file's name makes this path one byte longer, 505.
    const fs::path tooLong = folder.string() + "/x" + name.substr(1);
    try {
        Preferences::Open(tooLong);
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("its path is too long for SQLite, 505 bytes where it takes 504"));
    }
    // The refusal must come before a file is created.
    EXPECT_FALSE(fs::exists(tooLong));

    Preferences::Open(longest);
    Preferences::SetInt("saved", 1);
    EXPECT_EQ(Preferences::Refusal(), std::nullopt);
    RestartEngine();
    Preferences::Open(longest);
    EXPECT_EQ(Preferences::GetInt("saved"), 1);
}

// Each spell of refused saves is told once, with its cause: a disk that refuses them, or a saved game moved away,
// whose writes SQLite would lose at the close. A spell that begins after saves had come through again is told too.
TEST_F(PreferencesTest, EachSpellOfRefusedSavesIsToldOnceWithItsCause) {
    using enum Preferences::SaveRefusal;
    Preferences::Open(File());
    const LoggedLines log;
    std::vector<Preferences::SaveRefusal> told;
    Preferences::SavingFailed.Subscribe(&log, [&told](Preferences::SaveRefusal why) { told.push_back(why); });
    // Uses a connection of its own, so the database changes behind the back of Preferences, which
    // keeps it open.
    const auto execute = [&](const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open(File().c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    };

    // Makes inserts into the table fail, which stands for a disk that refuses to save.
    execute("CREATE TRIGGER full BEFORE INSERT ON preferences BEGIN SELECT RAISE(FAIL, 'full'); END");
    Preferences::SetInt("Level", 2);
    // A second refusal in the same spell, which must not be told again.
    Preferences::SetInt("Level", 3);
    EXPECT_EQ(Preferences::Refusal(), Storage);
    execute("DROP TRIGGER full");
    // The first save to succeed ends the spell, so the next refusal counts as a new one.
    Preferences::SetInt("Energy", 1);
    EXPECT_EQ(Preferences::Refusal(), std::nullopt);

    // Appended to the name and not as a subfolder, since a folder can't be moved into itself.
    const fs::path away = _profile.Folder().string() + "-away";
    // The open connection still has its file, but the path no longer leads to it.
    fs::rename(_profile.Folder(), away);
    Preferences::SetInt("Level", 4);
    Preferences::SetInt("Level", 5);
    EXPECT_EQ(Preferences::Refusal(), FileGone);
    fs::rename(away, _profile.Folder());
    Preferences::SetInt("Energy", 2);
    EXPECT_EQ(Preferences::Refusal(), std::nullopt);

    // Four saves were refused, in two spells, so two are told.
    EXPECT_THAT(told, testing::ElementsAre(Storage, FileGone));
    EXPECT_EQ(log.CountNotices("could not be saved"), 2);
    EXPECT_EQ(log.CountNotices(File().string() + " has been moved or removed"), 1);
    // Level 5 was refused while the folder was away and reached the file along with Energy 2.
    EXPECT_EQ(_profile.Read("Level").AsInt(), 5) << "what was refused went with the next";
}

TEST_F(PreferencesTest, WhatStandsWhereSqliteKeepsItsJournalIsSetAsideAndTheGameOpens) {
    const TemporaryFolder outside;
    const fs::path target = outside.Path() / "target";
    Reopen();
    Preferences::SetInt("saved", 0); // a file with pages, whose journal SQLite would play
    int saves = 0;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        for (const Oddity& shape : Oddities::All) {
            const std::string label = std::string(suffix) + " as " + std::string(shape.Name);
            const fs::path companion = File().string() + suffix;
            std::ofstream(target) << "outside";
            // The database must be closed before something else is put in its companion's place.
            RestartEngine();
            shape.Make(companion, target);
            {
                const LoggedLines log;
                Preferences::Open(File());
                EXPECT_EQ(log.Count(companion.string() + " was " + std::string(shape.Name)), 1) << label;
            }
            // The number differs in each round, so a value left from an earlier one can't pass for
            // this save.
            Preferences::SetInt("saved", ++saves);
            Reopen();
            EXPECT_EQ(Preferences::GetInt("saved"), saves) << label;
            std::ostringstream text;
            text << std::ifstream(target).rdbuf();
            // Neither opening nor saving may have written through the companion into the file
            // outside.
            EXPECT_EQ(text.str(), "outside") << label;
            // symlink_status looks at a link itself, so one that leads nowhere counts as present
            // too.
            EXPECT_TRUE(fs::exists(fs::symlink_status(companion.string() + ".damaged"))) << label;
            // Frees the name for the next shape, which would otherwise be set aside under a
            // numbered one.
            fs::remove_all(companion.string() + ".damaged");
        }
    }
}

TEST_F(PreferencesTest, ASavedGameThatIsNotARegularFileIsRefusedWithoutFollowingOrWaiting) {
    const TemporaryFolder outside;
    const fs::path target = outside.Path() / "target";
    for (const Oddity& shape : Oddities::All) {
        fs::remove_all(File());
        // With the target gone, the check after the opening shows whether something was created
        // through the odd file.
        fs::remove(target);
        shape.Make(File(), target);
        try {
            Reopen();
            ADD_FAILURE() << shape.Name << " was opened";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("preferences.sqlite: it is " + std::string(shape.Name)));
        }
        EXPECT_FALSE(fs::exists(target)) << shape.Name;
    }
    // SQLite writes in place, and so would write through another name of the same file.
    fs::remove_all(File());
    // A second name needs an existing file, so the target is written first, and its text must
    // survive the refusal.
    std::ofstream(target) << "outside";
    Oddities::SecondName.Make(File(), target);
    EXPECT_THROW(Reopen(), std::runtime_error);
    std::ostringstream text;
    text << std::ifstream(target).rdbuf();
    EXPECT_EQ(text.str(), "outside");
}

} // namespace
