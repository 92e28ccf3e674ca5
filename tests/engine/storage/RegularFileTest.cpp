/*
 * Puts odd things at a file's name, and at the name of its draft, and checks what RegularFile
 * reads, refuses and replaces there. The fixture holds two folders: the file under test lives in
 * the profile, while a target in the outside folder must still read "outside" after a write, which
 * shows at once if a link or a second name was written through. What to put at the name and what
 * should come of it are listed as data, and one loop runs the same checks on each entry. Results
 * are read back both through the class and with plain streams.
 */
#include "engine/storage/RegularFile.h"

#include "support/Oddities.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>

using Engine::RegularFile;
using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

// Goes round the class under test and follows links. A file that cannot be opened gives an empty
// string, just as an empty file does.
std::string Content(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Something other than a file of its own at a name, and how reading it is refused.
struct Shape {
    Oddity What;
    const char* Refusal; ///< Null when it reads as a file.
    bool IsReplaced;     ///< By a new file, leaving what it led to as it was.
};

class RegularFileTest : public testing::Test {
protected:
    RegularFileTest() { std::ofstream(Outside()) << "outside"; }

    fs::path Outside() const { return _outside.Path() / "target"; }
    fs::path At() const { return _profile.Path() / "store.json"; }

    // The link to nothing points at "target-none", which is never made, so it dangles. A second
    // name has no refusal because it is a regular file in its own right, yet a write must still
    // part it from the target.
    static std::vector<Shape> Shapes() {
        const Oddity linkToNothing{"a link to nothing", [](const fs::path& at, const fs::path& outside) {
                                       fs::create_symlink(outside.string() + "-none", at);
                                   }};
        return {
            {Oddities::Fifo, "it is a fifo", true},
            {Oddities::Link, "it is a link, which the game does not follow", true},
            {linkToNothing, "it is a link, which the game does not follow", true},
            {Oddities::Folder, "it is a folder", false},
            {Oddities::SecondName, nullptr, true},
        };
    }

    TemporaryFolder _profile;
    TemporaryFolder _outside;
};

TEST_F(RegularFileTest, OnlyARegularFileIsReadAndWhatStandsInItsPlaceIsReplacedNeverWrittenThrough) {
    for (const Shape& shape : Shapes()) {
        // Clears what the last shape left, be it the new file or a folder that could not be
        // replaced. A link is removed itself, not what it leads to.
        fs::remove_all(At());
        shape.What.Make(At(), Outside());
        if (shape.Refusal) {
            try {
                RegularFile::Read(At(), 100);
                ADD_FAILURE() << shape.What.Name << " was read";
            } catch (const RegularFile::Error& error) {
                EXPECT_EQ(error.Reason, shape.Refusal) << shape.What.Name;
                EXPECT_THAT(error.what(), HasSubstr(At().string())) << shape.What.Name;
                // Matters most for the link to nothing: something does stand at the name, so it
                // must not pass for a file that was never written.
                EXPECT_FALSE(error.IsMissing) << shape.What.Name;
            }
            EXPECT_THROW(RegularFile::OpenInPlace(At()), RegularFile::Error) << shape.What.Name;
        }
        EXPECT_FALSE(RegularFile::Oddity(At()).empty()) << shape.What.Name;

        if (shape.IsReplaced) {
            RegularFile::Replace(At(), "ours");
            EXPECT_EQ(RegularFile::Read(At(), 100), "ours") << shape.What.Name;
            EXPECT_EQ(RegularFile::Oddity(At()), "") << shape.What.Name;
        } else {
            EXPECT_THROW(RegularFile::Replace(At(), "ours"), RegularFile::Error) << shape.What.Name;
        }
        EXPECT_EQ(Content(Outside()), "outside") << shape.What.Name;
        // Asks about the name itself, since a plain exists would follow a dangling link and report
        // that nothing is there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(At().string() + ".new"))) << shape.What.Name << " left its draft";
    }
}

TEST_F(RegularFileTest, AMissingFileIsToldApartAndALongOneIsRefusedAtItsLimit) {
    try {
        RegularFile::Read(At(), 100);
        ADD_FAILURE() << "a missing file was read";
    } catch (const RegularFile::Error& error) {
        EXPECT_TRUE(error.IsMissing);
    }
    // The limit is inclusive: 100,000 bytes are read under a limit of 100,000 and refused under
    // one of 99,999.
    RegularFile::Replace(At(), std::string(100'000, 'x'));
    EXPECT_EQ(RegularFile::Read(At(), 100'000).size(), 100'000u);
    EXPECT_THROW(RegularFile::Read(At(), 99'999), RegularFile::Error);

    {
        // Nothing stands at this name yet, so opening in place has to make the file, and the file
        // has to outlast the object that opened it.
        RegularFile lock = RegularFile::OpenInPlace(_profile.Path() / "lock");
        EXPECT_GE(lock.Descriptor(), 0);
    }
    EXPECT_TRUE(fs::is_regular_file(_profile.Path() / "lock"));
}

TEST_F(RegularFileTest, WhateverARunLeftAtTheDraftsNameNeverStopsAWrite) {
    const fs::path draft = At().string() + ".new";
    const fs::path kept = _outside.Path() / "kept";
    fs::create_directory(kept);
    std::ofstream(kept / "inner") << "kept";
    // The link leads to the same folder that is copied for the last case, so clearing the draft by
    // following the link would lose the inner file that is checked below.
    const std::vector<std::pair<const char*, std::function<void()>>> leftovers = {
        {"a file", [&] { std::ofstream(draft) << "half"; }},
        {"a fifo", [&] { Oddities::Fifo.Make(draft, Outside()); }},
        {"a link", [&] { Oddities::Link.Make(draft, Outside()); }},
        {"a link to a folder", [&] { fs::create_directory_symlink(kept, draft); }},
        {"an empty folder", [&] { fs::create_directory(draft); }},
        {"a folder with a file in it", [&] { fs::copy(kept, draft); }},
    };
    int saves = 0;
    for (const auto& [name, leave] : leftovers) {
        leave();
        // The first write meets the leftover and the second meets whatever the first one made of
        // it. The bytes count up from "1" to "12", so a file kept from an earlier write cannot
        // pass for the new one.
        for (int again = 0; again < 2; ++again) {
            const std::string bytes = std::to_string(++saves);
            RegularFile::Replace(At(), bytes);
            EXPECT_EQ(RegularFile::Read(At(), 100), bytes) << name;
        }
        EXPECT_EQ(Content(Outside()), "outside") << name;
        EXPECT_EQ(Content(kept / "inner"), "kept") << name;
        // Only the draft's own name is taken away, and a draft under another name never stays.
        const bool isFull = fs::exists(draft / "inner");
        EXPECT_EQ(isFull, std::string(name) == "a folder with a file in it") << name;
        // The saved file stands alone, or beside the full folder, which makes two entries. A third
        // would be a draft left under some other name.
        EXPECT_EQ(std::distance(fs::directory_iterator(_profile.Path()), fs::directory_iterator()), isFull ? 2 : 1)
            << name;
        fs::remove_all(draft);
    }
}

// A file is made as the umask says, also when a folder that is not ours keeps its draft from its own name.
TEST_F(RegularFileTest, AFileFollowsTheUmaskUnderEitherNameOfItsDraft) {
    const fs::path draft = At().string() + ".new";
    for (const bool isDraftTaken : {false, true}) {
        // A folder with a file in it is not cleared away, so in this round the draft has to be
        // made under another name, and the mode must come out the same.
        if (isDraftTaken) {
            fs::create_directory(draft);
            std::ofstream(draft / "inner") << "kept";
        }
        // The masks give 0644, 0600 and 0666 in turn. The file from the mask before is still
        // there, so keeping its mode would show as well.
        for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
            SCOPED_TRACE(testing::Message() << (isDraftTaken ? "beside a taken draft" : "its own draft") << ", umask "
                                            << std::oct << mask);
            // The mask belongs to the whole process, so the old one is put back before anything is
            // checked.
            const mode_t before = umask(mask);
            RegularFile::Replace(At(), "new");
            umask(before);
            EXPECT_EQ(fs::status(At()).permissions(), static_cast<fs::perms>(0666 & ~mask));
        }
    }
}

} // namespace
