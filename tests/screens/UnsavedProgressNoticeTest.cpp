/*
 * Checks what a popup about refused saves says, or whether it shows at all, when it was queued
 * while popups were held back. Refuse makes the saves fail or work again and raises the event that
 * the notice waits for; ShownOnceLetThrough then lifts the hold and reads the title. Between the
 * two, the tests change the state of saving, so the notice has to look at it again when it opens.
 */
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "match/GameBaseController.h"
#include "screens/popups/GeneralInformationPopup.h"
#include "support/ScreenTest.h"
#include "support/TestProfile.h"
#include "ui/navigation/Nav.h"

#include <sqlite3.h>

#include <filesystem>
#include <optional>

using namespace Engine;
using namespace Orvanta;

namespace {

namespace fs = std::filesystem;

// Popups wait during a match; the notice that saves are refused must still be true when its turn comes.
class UnsavedProgressNoticeTest : public ScreenTest {
protected:
    UnsavedProgressNoticeTest() {
        // The store lives in a file of the test's own profile folder, which lets a test break it
        // from outside or move it away.
        Preferences::Open(File());
        Nav::Popup()->ShouldOpenPopup = false;
    }

    fs::path File() const { return _profile.Folder() / "preferences.sqlite"; }

    // Saving is broken through a second connection to the same file: the trigger makes each insert
    // into the preferences table fail until it is dropped. The write that follows is what brings
    // the refusal up or clears it, so changing the trigger alone would not be enough. Calls must
    // alternate, since a trigger of that name can be created only once and dropped only while it
    // exists.
    void Refuse(bool refused) {
        sqlite3* database = nullptr;
        sqlite3_open(File().c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database,
                               refused ? "CREATE TRIGGER full BEFORE INSERT ON preferences BEGIN SELECT "
                                         "RAISE(FAIL, 'full'); END"
                                       : "DROP TRIGGER full",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(database);
        Preferences::SetInt("Level", ++_level);
        GameBaseController::Initialized.Raise(true); // which the notice waits for
    }

    // The title of the popup that shows once popups may open again; none when none shows.
    std::optional<std::string> ShownOnceLetThrough() {
        // Frames run with popups still held, so a notice that ignored the hold would be caught
        // here.
        RunFrames();
        EXPECT_FALSE(Nav::Popup()->ActivePopupView()) << "held back";
        Nav::Popup()->ShouldOpenPopup = true;
        RunFrames(30);
        const Ref<Game::GeneralInformationPopup> popup =
            Nav::Popup()->ActivePopupView().As<Game::GeneralInformationPopup>();
        return popup ? std::optional(popup->TitleText->Text()) : std::nullopt;
    }

    TestProfile _profile;
    int _level = 1;
};

TEST_F(UnsavedProgressNoticeTest, ANoticeThatWaitedWhileSavingCameBackIsDropped) {
    Refuse(true);
    ASSERT_TRUE(Preferences::Refusal());
    Refuse(false);
    ASSERT_FALSE(Preferences::Refusal());
    EXPECT_EQ(ShownOnceLetThrough(), std::nullopt);
}

TEST_F(UnsavedProgressNoticeTest, ANoticeThatWaitedTellsTheCauseThatHoldsWhenItOpens) {
    // The notice is queued for a failing insert, saving recovers, and then the folder vanishes. By
    // the time the popup may open, the first cause is gone and another holds, and the title must
    // name the latter.
    Refuse(true);
    Refuse(false);
    const fs::path away = _profile.Folder().string() + "-away";
    fs::rename(_profile.Folder(), away);
    Preferences::SetInt("Level", 9);
    ASSERT_EQ(Preferences::Refusal(), Preferences::SaveRefusal::FileGone);
    EXPECT_EQ(ShownOnceLetThrough(), Localization::Translate("Popups/SavedGameGone"));
    // The folder returns to its own path before _profile is destroyed.
    fs::rename(away, _profile.Folder());
}

} // namespace
