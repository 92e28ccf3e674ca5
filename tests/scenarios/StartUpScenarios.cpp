/*
 * Starts the game as a process of its own on a throwaway profile, drives it with text commands,
 * and judges it by its answers, its error output, its exit status and the rows left in the
 * profile. A scenario typically writes rows or files first, starts a GameRun on them, advances the
 * game's clock with "wait", then ends the run by quit, crash or signal. What was saved is read
 * back from the profile, often after a second run on the same folder. One run must be over before
 * the next starts there, because a profile in use refuses a second game. Backend scenarios script
 * the handshake replies and tell outcomes apart by the player id and by the value of matchTime.
 */
#include "data/PlayerData.h"
#include "support/EngineTest.h"
#include "support/GameRun.h"
#include "support/Held.h"
#include "support/Oddities.h"
#include "support/ScriptedServer.h"
#include "support/TemporaryFolder.h"

#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

using Engine::Json;
using Reply = ScriptedServer::Reply;
using testing::HasSubstr;

namespace {

constexpr const char* HandshakePath = "/tracker/initialize";

/// 2030-01-02T03:04:05Z, where the driver's calendar starts.
constexpr std::int64_t StartTicks = 640'291'502'450'000'000;
// A tick is 100 nanoseconds, counted from the start of the year 1. StartTicks divided by this is
// 64,029,150,245 seconds, which is 741,078 whole days and 11,045 seconds, or 03:04:05 on the last
// day.
constexpr std::int64_t TicksPerSecond = 10'000'000;

// The settings travel as JSON text inside a string, so the argument must be a serialised object
// and is escaped once more here. The player id 77 is not 0, the value that the scenarios expect
// while no handshake has come through.
Reply HandshakeWith(const std::string& settings) {
    return Reply::Ok(
        Json::Object({{"ServerReturnCode", 0}, {"playerId", 77}, {"gameSettings", "{}"}, {"settings", settings}})
            .ToText());
}

std::vector<std::string> Concatenated(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Counts lines, not occurrences: a line that holds the name twice adds 1. A longer name that
// begins with the one sought counts as well.
int LinesNaming(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.find(name) != std::string::npos ? 1 : 0;
    return count;
}

// A file that is missing or empty gives an empty string, so a comparison with the expected text
// fails instead of throwing.
std::string ReadText(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

using ProfileScenario = EngineTest;

// Plays one start on an empty profile and compares the saved rows with a list kept by hand. The
// run is a temporary that ends with its statement, before the rows are read.
TEST_F(ProfileScenario, AFreshProfileHoldsEveryStatUnderItsKey) {
    const TestProfile profile;
    GameRun(profile).Do("quit");

    // Written out here rather than taken from the tables, so that a respelt key or a changed default shows.
    const Json noList = R"({"_list":[]})";
    // A list stat is saved as a string of JSON text, not as a nested object. The 0 in it matches
    // CurrentBall, CurrentField and CurrentUniform, which also default to 0.
    const Json startingList = R"({"_list":[0]})";
    const TestProfile::Rows defaults = {
        {"AdjustId", ""},
        {"AdjustIdUpdated", 0},
        {"IsVip", 0},
        {"Ads", 1},
        {"LastActiveAt", StartTicks},
        {"InitialLaunchTime", StartTicks},
        {"RateUsGift", 0},
        {"TotalPlayCount", 0},
        {"TotalInterstitialCount", 0},
        {"SubsEndDate", 0},
        {"Receipt", ""},
        {"GameStart", 0},
        {"PushRegistered", 0},
        {"PushSubscribed", 0},
        {"PushAsked", 0},
        {"PushToken", ""},
        {"OneSignalId", ""},
        {"PushTokenSent", 0},
        {"ScheduledPushIds", ""},
        {"UnclaimedRewards", noList},
        {"ReceivedRewards", noList},
        {"MergedRewardCount", 0},
        {"LeagueIds", noList},
        {"LeagueReady", 0},
        {"RateUsShown", 0},
        {"IsAttributionUpdated", 0},
        {"IsAdvertisingIdUpdated", 0},
        {"ConversionData", ""},
        {"AdvertisingId", ""},
        {"PlayerRegion", "NaN"},
        {"Level", 1},
        {"WinCountAtCurrentLevel", 0},
        {"TotalWinCount", 0},
        {"WinStreakCount", 0},
        {"QuestWinStreakCount", 0},
        {"ConsecutiveWinCount", 0},
        {"ConsecutiveLoseCount", 0},
        {"PlayedMatchCount", 0},
        {"CurrentLeagueMatchCount", 0},
        {"TeamName", "TEAM"},
        {"WinScore", 200.0},
        {"OfflineEarnings", 0.0},
        {"OfflineWinCount", 0},
        {"Vibration", 1},
        {"Sound", 1},
        {"UnlockedBalls", startingList},
        {"UnlockedFields", startingList},
        {"UnlockedUniforms", startingList},
        {"UnlockedPacks", noList},
        {"CurrentBall", 0},
        {"CurrentField", 0},
        {"CurrentHat", 1},
        {"CurrentUniform", 0},
        {"CurrentEnvironment", 0},
        {"CurrentPack", ""},
        {"ProgressCompletedItems", noList},
        {"CurrentItemId", 0},
        {"CurrentItemType", 0},
        {"CurrentUnlockPercentage", 0},
        {"AllProgressItemsUnlocked", 0},
        {"GotFirstItemToUnlock", 0},
        {"UnlockedFirstItem", 0},
        {"OpenedFirstLootbox", 0},
        {"CurrencyAmount", 0.0},
        {"CoinReward", 0.0},
        {"DailyFreeUsed", 0},
        {"LastFreeDailyResetyDate", StartTicks},
        {"DailyAdRewardClaimCount", 0},
        {"DailyAdRewardCountRefreshTime", 0},
        {"PremiumShopRewardedTimerEndDate", 0},
        {"PurchasedContent", 0},
        {"GrantedTransactions", noList},
        {"LastDisplayedStarterPackRemainingTime", 0},
        {"SpeedUpgradeLevel", 0},
        {"ShootingPowerUpgradeLevel", 0},
        {"AgilityUpgradeLevel", 0},
        {"StrengthUpgradeLevel", 0},
        {"IncomeUpgradeLevel", 0},
        {"PlayedMatchCountWithoutUpgrade", 0},
        {"LastEnergyRegenTime", 0},
        {"DailyQuest", ""},
        {"TutorialPlayed", 0},
        {"TackleTutorialHintShowTime", 0},
        {"SlideTutorialHintShowTime", 0},
        {"CompletedTutorials", noList},
        {"RateUsDisplayed", 0},
        {"NewUpgradeSystemMigrationComplete", 0},
        {"NewUpgradeSystemTutorialsMigrationComplete", 0},
    };
    // What the first start itself changes: the first session is over, the player has full energy and a name, and the
    // items of level 1 are in the unlocked lists.
    const std::vector<std::string> changedByTheStart = {"FirstSession", "Energy", "PlayerName", "UnlockedHats",
                                                        "LevelUnlockMigrationComplete"};

    TestProfile::Rows rows = profile.Read();
    for (const auto& [key, value] : defaults)
        EXPECT_EQ(rows[key].ToText(), value.ToText()) << key;
    EXPECT_EQ(rows["FirstSession"], Json(0));
    EXPECT_EQ(rows["Energy"], Json(10));
    EXPECT_THAT(rows["PlayerName"].AsString().value_or(""), testing::MatchesRegex("[A-Z]{6,13}([0-9]{2})?"));
    // The comma after the 0 demands at least a second hat: the plain starting list, where a
    // bracket follows the 0, would not match.
    EXPECT_THAT(rows["UnlockedHats"].AsString().value_or(""), testing::StartsWith(R"({"_list":[0,)"));
    EXPECT_EQ(rows["LevelUnlockMigrationComplete"], Json(1));

    // 88 defaults and 5 changed keys make 93. The loop below looks from the other side, at the
    // keys of the game's own table, so a new stat has to be added to one of the two lists and to
    // this count.
    EXPECT_EQ(defaults.size() + changedByTheStart.size(), 93U);
    for (const auto& [key, stat] : Game::PlayerData::Stats())
        EXPECT_TRUE(defaults.contains(key) || std::ranges::count(changedByTheStart, key) == 1) << key;
    for (const char* runOnly : {"AbTestId", "TryHatId", "LastMatchedPlayerId"})
        EXPECT_FALSE(rows.contains(runOnly)) << runOnly << " lasts only for the run";
}

// Follows the region through three runs, each begun with the state the last one left. The quit
// saves FI, the crash loses the BR of the second run, and SIGTERM saves the BR of the third. The
// name, level and coins must outlast all of it, under other seeds too.
TEST_F(ProfileScenario, ChangesComeBackAfterAQuitOrASignalButNotAfterACrash) {
    const TestProfile profile;
    profile.Write({{"Level", 2}, {"CurrencyAmount", 0.5}});
    GameRun(profile, {.Locale = "fi_FI.UTF-8"}).Do({"wait 2", "quit"});
    const Json name = profile.Read("PlayerName");
    EXPECT_EQ(profile.Read("PlayerRegion"), Json("FI"));

    GameRun(profile, {.Seed = 2, .Locale = "pt_BR.UTF-8"}).Do({"wait 2", "crash"});
    EXPECT_EQ(profile.Read("PlayerRegion"), Json("FI"));

    GameRun game(profile, {.Seed = 3, .Locale = "pt_BR.UTF-8"});
    game.Do("wait 3");
    // Sent without waiting for an answer, so that the signal reaches the game in the middle of a
    // wait that would not end by itself within the test.
    game.Send("wait 1e9");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Finish(), 0) << game.Errors();
    EXPECT_EQ(profile.Read("PlayerRegion"), Json("BR"));
    // The game had waited 3 seconds when the signal came; asking for 2 leaves one second of slack.
    // A time left from the start of the run would fall short.
    EXPECT_GE(profile.Read("LastActiveAt").AsLong(), StartTicks + 2 * TicksPerSecond);
    EXPECT_EQ(profile.Read("PlayerName"), name);
    EXPECT_EQ(profile.Read("Level"), Json(2));
    EXPECT_EQ(profile.Read("CurrencyAmount"), Json(0.5));
}

TEST_F(ProfileScenario, AKillDuringASaveLeavesTheOldStateOrTheNew) {
    // The pause saves two stats in one pass: the region that the handshake brought, and the time of the pause.
    const TestProfile profile;
    // The delays spread the kill from the moment the command is sent to 10 milliseconds later, to
    // catch the save at different stages.
    for (const int microseconds : {0, 150, 400, 1000, 3000, 10'000}) {
        // Both rows are put back in every round; otherwise the new state saved in one round would
        // pass for the old state of the next.
        profile.Write({{"PlayerRegion", "old"}, {"LastActiveAt", 1}});
        GameRun game(profile, {.Locale = "fi_FI.UTF-8"});
        game.Do("wait 0.5");
        // Sent and not awaited: an answer to the pause would mean that the save might already be
        // over before the kill.
        game.Send("pause");
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
        game.Signal(SIGKILL);
        game.Finish();

        TestProfile::Rows rows = profile.Read();
        // Compares two truths, not two values. Both rows old gives true and true, both new gives
        // false and false. A region of FI beside a time of 1 gives false and true, which is half a
        // save and fails.
        EXPECT_EQ(rows["PlayerRegion"] == Json("old"), rows["LastActiveAt"] == Json(1)) << microseconds;
    }
}

/// What the information popup says, or nothing when it does not show.
std::string Told(const Json& ui) {
    if (ui["popup"] != Json("GeneralInfoPopup"))
        return "";
    // Kept in a variable because the iterator found below points into it and is read afterwards.
    const std::vector<Json> widgets = ui["widgets"].Items();
    const auto description =
        std::ranges::find(widgets, Json("Description"), [](const Json& widget) { return widget["name"]; });
    return description == widgets.end() ? "" : (*description)["text"].AsString().value_or("");
}

// Each time that saves begin to be refused the player is told why, on screen: a disk that refuses them, and later in
// the same run, after saves had come through, a profile moved away.
TEST_F(ProfileScenario, APlayerIsToldEachTimeThatProgressCannotBeSavedAndWhy) {
    const TestProfile profile;
    // Changes the database over a second connection while the game runs, and closes it at once so
    // that no lock of the test's own stands in the way of the game's saves.
    const auto execute = [&](const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open((profile.Folder() / "preferences.sqlite").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    };
    GameRun game(profile);
    game.Do({"until Play", "wait 1"});
    // The pause is what makes the game save; the popup is looked for after the resume, once the
    // game has had a second to show it.
    const std::vector<std::string> save = {"pause", "wait 0.5", "resume", "wait 1"};
    const auto saveAndLook = [&] {
        for (const std::string& command : save)
            game.Do(command);
        return game.Do("ui");
    };

    // A trigger is part of the database itself, so it also acts on the game's connection: inserts
    // into the table now fail as if the disk refused them, with no need to fill one.
    execute("CREATE TRIGGER full BEFORE INSERT ON preferences BEGIN SELECT RAISE(FAIL, 'full'); END");
    EXPECT_THAT(Told(saveAndLook()), HasSubstr("storage is full or read-only")) << game.Errors();
    // Closes the popup, so that a text found by the next look must come from a new popup.
    game.Do({"tap Option1", "wait 1"});
    EXPECT_EQ(Told(saveAndLook()), "") << "told once while it lasts";
    // Saves must come through once before the next failure, since only then does it count as a new
    // one and is told again.
    execute("DROP TRIGGER full");
    EXPECT_EQ(Told(saveAndLook()), "");

    // A sibling of the profile's folder, so the rename stays on one file system and moves the
    // folder in one step.
    const std::filesystem::path away = profile.Folder().string() + "-away";
    std::filesystem::rename(profile.Folder(), away);
    // The screen is captured while the folder is away and judged after it is back, so that the
    // profile is in place again for whatever follows.
    const Json told = saveAndLook();
    std::filesystem::rename(away, profile.Folder());
    EXPECT_THAT(Told(told), HasSubstr("was moved or deleted while the game ran"));
    game.Do({"tap Option1", "wait 1"});
    EXPECT_EQ(Told(saveAndLook()), "");
    EXPECT_EQ(game.Finish(), 0) << game.Errors();
    EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 2) << "a line for each time saves began to fail";
}

TEST_F(ProfileScenario, ADamagedFileIsSetAsideEachTimeAndTheGameStarts) {
    const TestProfile profile;
    // One file is no database from its first byte; the other begins like an SQLite header and goes
    // wrong after it. The set keeps them sorted, which the comparison at the end needs.
    const std::set<std::string> damages = {std::string(5000, 'x'), "SQLite format 3" + std::string(5000, 'y')};
    for (const std::string& damage : damages) {
        // Both rounds use the same profile, so the second damaged file has to be kept without
        // overwriting the one set aside in the first.
        profile.WriteFile("preferences.sqlite", damage);
        GameRun game(profile);
        EXPECT_EQ(game.Do({"wait 0.5", "status"})["initialized"], Json(true));
        EXPECT_THAT(game.Errors(), testing::ContainsRegex("preferences.sqlite is damaged .*It was kept as "
                                                          "preferences.sqlite.damaged"));
    }

    std::set<std::string> kept;
    // Gathers contents and not names, so the check does not depend on how the second kept file is
    // called.
    for (const auto& file : std::filesystem::directory_iterator(profile.Folder())) {
        if (file.is_regular_file())
            kept.insert(profile.ReadFile(file.path().filename()));
    }
    // Needs both ranges sorted, which std::set provides. Other files in the folder, such as the
    // new database, do no harm: the damaged ones only have to be among them.
    EXPECT_TRUE(std::ranges::includes(kept, damages));
    EXPECT_EQ(profile.Read("Level"), Json(1));
}

// Tries each file name with each shape in a fresh profile, with a target file outside it that must
// stay untouched. The two groups differ in outcome: a run that starts and exits with 0, or one
// line of error and exit status 1.
TEST_F(ProfileScenario, WhatStandsInPlaceOfAFileOfTheProfileIsNeitherFollowedNorWaitedOn) {
    namespace fs = std::filesystem;
    // Without the saved game or its lock the game cannot go on; the rest it makes anew, or goes on without.
    const std::vector<std::string> remade = {
        "journal.jsonl",        "store.json",           "push.json",
        "consent.json",         "device.json",          "attribution.json",
        "backend-address.json", "backend-leagues.json", "preferences.sqlite-journal"};
    const std::vector<std::string> needed = {"preferences.sqlite", "lock"};
    for (const std::string& name : Concatenated(remade, needed)) {
        for (const Oddity& shape : Oddities::All) {
            const std::string label = name + " as " + std::string(shape.Name);
            const TestProfile profile;
            // Written before the shape is put in place, so that Level 3 afterwards proves the
            // saved game was read and not begun anew.
            profile.Write({{"Level", 3}});
            const TemporaryFolder outside;
            std::ofstream(outside.Path() / "target") << "outside";
            const fs::path path = profile.Folder() / name;
            // Clears the place for the shape. A file that does not exist yet is no error here.
            fs::remove(path);
            shape.Make(path, outside.Path() / "target");

            GameRun game(profile, {.Options = {"--platform", "ios"}, .PatienceSeconds = 30});
            if (std::ranges::count(remade, name) == 1) {
                EXPECT_EQ(game.Do({"wait 3", "status"})["initialized"], Json(true)) << label;
                EXPECT_EQ(game.Finish(), 0) << label << game.Errors();
                EXPECT_EQ(profile.Read("Level"), Json(3)) << label;
                // Nothing of the game's stood there, so only a folder, which keeps the file out, is an error.
                if (shape.Name != Oddities::Folder.Name) {
                    EXPECT_TRUE(game.Errors().starts_with("velotrix: warning: ")) << label << game.Errors();
                }
            } else {
                EXPECT_EQ(game.Finish(), 1) << label;
                EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << label << game.Errors();
            }
            // The complaint must name the path, and in one line only. The path of
            // preferences.sqlite is also the beginning of that of its journal, so a line about the
            // journal would count for both.
            EXPECT_EQ(LinesNaming(game.Errors(), path.string()), 1) << label << game.Errors();
            // Writing through a link would have changed this file.
            EXPECT_EQ(ReadText(outside.Path() / "target"), "outside") << label;
            if (shape.Name == Oddities::Folder.Name) {
                const auto isInner = [](const fs::directory_entry& file) { return file.path().filename() == "inner"; };
                // The player's own file inside the folder must still exist exactly once. The
                // search goes through subfolders because the game may have moved the folder to
                // another name.
                EXPECT_EQ(std::ranges::count_if(fs::recursive_directory_iterator(profile.Folder()), isInner), 1)
                    << label;
            }
        }
    }
}

// Links are refused in place of the profile's files, but the folders leading there may be links.
// The game is given the path through "linked", and the saved game is looked for under "real".
TEST_F(ProfileScenario, FoldersOnTheWayToTheProfileAreFollowed) {
    namespace fs = std::filesystem;
    const TemporaryFolder outside;
    const fs::path real = outside.Path() / "real";
    fs::create_directory(real);
    fs::create_directory_symlink(real, outside.Path() / "linked");
    struct Case {
        const char* Name;
        GameRun::Setup Setup;
        fs::path Saved; ///< Where the saved game must be.
    };
    // The second case names a folder that does not exist yet, so it must be made behind the link:
    // linked/new becomes real/new. The third gives no profile folder, so the place comes from
    // XDG_DATA_HOME with "velotrix" added.
    const std::vector<Case> cases = {
        {"the profile is a link", {.ProfileFolder = outside.Path() / "linked"}, real},
        {"a folder above it is a link", {.ProfileFolder = outside.Path() / "linked/new"}, real / "new"},
        {"the user's data folder is reached through a link",
         {.ProfileFolder = "", .Variables = {"XDG_DATA_HOME=" + (outside.Path() / "linked/data").string()}},
         real / "data/velotrix"},
    };
    for (const Case& run : cases) {
        const TestProfile scratch;
        GameRun game(scratch, run.Setup);
        EXPECT_EQ(game.Do({"wait 0.5", "status"})["initialized"], Json(true)) << run.Name;
        EXPECT_EQ(game.Finish(), 0) << run.Name << game.Errors();
        // symlink_status does not follow a link at the end of the path, so the saved game itself
        // must be a regular file there.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(run.Saved / "preferences.sqlite"))) << run.Name;
    }
}

// With no usable XDG_DATA_HOME the game falls back to .local/share under HOME. HOME points to a
// temporary folder, which also keeps the run away from the data of whoever runs the tests.
TEST_F(ProfileScenario, AnEmptyOrRelativeDataFolderCountsAsUnset) {
    for (const char* value : {"", "rel/data", "."}) {
        const TemporaryFolder home;
        const TestProfile scratch;
        GameRun game(scratch, {.ProfileFolder = "",
                               .Variables = {"HOME=" + home.Path().string(), std::string("XDG_DATA_HOME=") + value}});
        EXPECT_EQ(game.Do({"wait 0.5", "status"})["initialized"], Json(true)) << value;
        EXPECT_EQ(game.Finish(), 0) << value << game.Errors();
        EXPECT_TRUE(std::filesystem::is_regular_file(home.Path() / ".local/share/velotrix/preferences.sqlite"))
            << value;
    }
}

TEST(ProgramScenario, UnderVerboseEachLineNamesItsOwnLevel) {
    const TestProfile profile;
    GameRun game(profile, {.Options = {"--verbose"}});
    game.Do({"until Play", "quit"});
    EXPECT_THAT(game.Errors(), HasSubstr("velotrix: debug: "));
    // The level stands in the prefix of the line, so a second tag in the message would name it
    // twice.
    EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("[DEBUG]")));
}

TEST(BackendScenario, ServedSettingsOverrideDefaultsAndServeALaterOfflineStart) {
    const TestProfile profile;
    {
        // The inner block ends this run before the next one opens the same profile.
        GameRun game(profile, {.Settings = R"({"matchTime": 12})"});
        EXPECT_EQ(game.Do({"wait 0.5", "setting matchTime"})["value"], Json("12"));
        // The first 16 characters stop at the minute, so the seconds that pass before the question
        // do not matter.
        EXPECT_EQ(Held(game.Do("status")["serverTime"].AsString()).substr(0, 16), "2030-01-02T03:04");
    }
    // The backend would now serve 99, so a 12 can only come from what the first run saved.
    GameRun game(profile, {.Settings = R"({"matchTime": 99})", .Options = {"--offline"}});
    const Json status = game.Do({"wait 0.5", "status"});
    EXPECT_EQ(std::pair(status["initialized"], status["playerId"]), std::pair(Json(true), Json(0)));
    EXPECT_EQ(game.Do("setting matchTime")["value"], Json("12"));

    // The connection returns and the handshake brings a player id, yet its 99 must not replace the
    // settings in the middle of this run.
    EXPECT_NE(game.Do({"net on", "wait 1.5", "status"})["playerId"], Json(0));
    EXPECT_EQ(game.Do("setting matchTime")["value"], Json("12")) << "a start without a connection keeps its settings";
}

TEST(BackendScenario, ABadBackendNeverBlocksAFrameOrTheStart) {
    // Each source of matchTime has its own number: 1 is in the late and the cut-off reply and must
    // never show, 2 comes with the next handshake, and 3 is what the profile had saved.
    Reply slow = HandshakeWith(R"({"matchTime":1})");
    slow.Delay = std::chrono::minutes(10);
    const std::vector<std::pair<std::optional<Reply>, const char*>> cases = {
        {std::nullopt, "wait 0.5"},
        {slow, "wait 5.5"},
        {Reply::Ok("\xff<html>"), "wait 0.5"},
        {Reply::CutOff(slow.Body), "wait 0.5"},
    };
    for (const auto& [reply, wait] : cases) {
        ScriptedServer server;
        if (reply)
            server.On(HandshakePath, {*reply, HandshakeWith(R"({"matchTime":2})")});
        const TestProfile profile;
        profile.Write({{"settings", R"({"matchTime":3})"}});
        // The added slash checks that an address ending in one still reaches HandshakePath, which
        // begins with one.
        GameRun game(profile, {.Backend = reply ? server.Url() + "/" : ScriptedServer::RefusingUrl()});

        const Json status = game.Do({wait, "status"});
        EXPECT_EQ(std::pair(status["initialized"], status["playerId"]), std::pair(Json(true), Json(0)));
        EXPECT_EQ(game.Do("setting matchTime")["value"], Json("3"));
        // After a handshake that failed, unlike after an offline start, a later one does bring its
        // settings into the run: 3 becomes 2. Where nothing listens, 3 stays.
        EXPECT_EQ(game.Do({"wait 10.5", "setting matchTime"})["value"], Json(reply ? "2" : "3"));
    }
}

TEST(BackendScenario, AServerWithAnUntrustedCertificateIsRefused) {
    ScriptedServer impostor(ScriptedServer::Security::SelfSignedCertificate);
    // The reply itself is good, so the certificate is the one thing that can keep the player id at
    // 0 instead of 77.
    impostor.On(HandshakePath, HandshakeWith("{}"));
    const TestProfile profile;
    GameRun game(profile, {.Backend = impostor.Url(), .Options = {"--verbose"}});
    const Json status = game.Do({"wait 6", "status"});
    EXPECT_EQ(std::pair(status["initialized"], status["playerId"]), std::pair(Json(true), Json(0)));
    EXPECT_THAT(game.Errors(), HasSubstr("certificate"));
    // The connection must end before the request is sent, so that nothing about the player reaches
    // such a server.
    EXPECT_TRUE(impostor.Requests(HandshakePath).empty());
}

TEST(BackendScenario, TheSessionReportLeavesWhileTheGameIsPaused) {
    ScriptedServer server;
    server.On(HandshakePath, HandshakeWith("{}"));
    const TestProfile profile;
    GameRun game(profile, {.Backend = server.Url()});
    // 3 and 60.5 seconds after 03:04:05 is 03:05:08.5, shown without the fraction. The clock thus
    // runs on during the pause.
    EXPECT_EQ(game.Do({"wait 3", "pause", "wait 60.5", "status"})["now"], Json("2030-01-02T03:05:08Z"));
    // The duration counts the 3 seconds before the pause, not the 63 since the start.
    EXPECT_EQ(server.Requests("/tracker/updateSession").at(0).Field("duration"), "3");
}

TEST(BackendScenario, TheLocalBackendRanksALeaguePlayerAndReplacesASeasonThatEnds) {
    const TestProfile profile;
    profile.Write({{"Level", 4}, {"LeagueReady", true}});
    const Json boards = GameRun(profile).Do({"wait 0.5", "boards"})["boards"];
    // Stops the test here if a board is missing, since the third is read below.
    ASSERT_EQ(boards.Size(), 3);
    EXPECT_EQ(std::pair(boards[2]["state"], boards[2]["rank"]), std::pair(Json("Updated"), Json(30)));

    // Two seconds short of a day after the first start. At 03:04:03.5 the third board is still the
    // same; two seconds later, at 03:04:05.5, the day is over and a new season has taken its
    // place, while the first board goes on.
    GameRun game(profile, {.Now = "2030-01-03T03:04:03Z"});
    EXPECT_EQ(game.Do({"wait 0.5", "boards"})["boards"][2]["id"], boards[2]["id"]);
    const Json later = game.Do({"wait 2", "boards"})["boards"];
    EXPECT_EQ(later[0]["id"], boards[0]["id"]);
    EXPECT_NE(later[2]["id"], boards[2]["id"]);
    // Ends the run without the save of a quit, so the reward must have been saved when the season
    // ended.
    game.Do("crash");
    game.Finish();
    EXPECT_THAT(profile.Read("UnclaimedRewards").ToText(), HasSubstr("soft"));
}

TEST(ProgramScenario, WhatKeepsTheGameFromStartingIsOneLineAndAFailure) {
    const TestProfile busy;
    GameRun first(busy);
    // The answer shows that the first game is up and holds its profile before a second one tries
    // to open it.
    first.Do("status");

    const TestProfile free;
    // The free profile has no game running, so the option or the clock is what stops each of its
    // starts. /dev/zero never ends, so reading it has to stop at a limit. The last case lies one
    // second before 1970.
    const std::vector<std::tuple<const TestProfile*, GameRun::Setup, std::string>> cases = {
        {&busy, {}, "in use"},
        {&free, {.Options = {"--colour"}}, "--colour"},
        {&free, {.Options = {"--size", "540"}}, "--size"},
        {&free, {.Options = {"--platform", "pc"}}, "--platform"},
        {&free, {.Options = {"--settings", "/no/such.json"}}, "/no/such.json"},
        {&free, {.Options = {"--settings", free.WriteFile("list.json", "[]")}}, "JSON object"},
        {&free, {.Options = {"--settings", "/dev/zero"}}, "/dev/zero is longer than"},
        {&free, {.Options = {"--backend", "http://example.com"}}, "https"},
        {&free, {.Now = "0001-01-01T00:00:00Z"}, "outside the years"},
        {&free, {.Now = "1969-12-31T23:59:59Z"}, "outside the years"},
    };
    for (const auto& [profile, setup, complaint] : cases) {
        GameRun game(*profile, setup);
        EXPECT_EQ(game.Finish(), 1) << complaint;
        EXPECT_THAT(game.Errors(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    }
}

TEST(ProgramScenario, ABadCommandIsAnsweredAndTheRunGoesOn) {
    const TestProfile profile;
    GameRun game(profile);
    // Try hands back the error so that it can be examined. The list mixes an unknown command with
    // known ones whose argument is absent, not a number, negative or not among the choices.
    for (const char* command : {"dance", "wait", "wait soon", "wait -1", "net maybe", "service weather sunny"})
        EXPECT_TRUE(game.Try(command)["error"].IsString()) << command;
    // None of the refused waits may have moved the clock.
    EXPECT_EQ(game.Do("status")["time"].AsFloat(), 0.0f);
}

} // namespace
