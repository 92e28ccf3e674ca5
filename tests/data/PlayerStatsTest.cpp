/*
 * Checks how stats are set, saved and loaded, for the most part against a real SQLite file in a
 * test profile's folder. Saving is tested by changing values, letting the loop, a pause or the
 * quit store them, and reading the file through _profile, so that the check covers the disk and
 * not the memory. For loading, the file is written first and Start() called after it.
 */
#include "data/stats/PlayerStats.h"

#include "data/PlayerData.h"
#include "framework/JsonCodec.h"
#include "match/GameBaseController.h"
#include "support/EngineTest.h"
#include "support/Held.h"
#include "support/LoggedLines.h"
#include "support/TestProfile.h"

#include <sqlite3.h>

using namespace Engine;
using namespace Orvanta;
using Game::PlayerData;
using testing::ElementsAre;

namespace {

class PlayerStatsTest : public EngineTest {
protected:
    std::filesystem::path File() const { return _profile.Folder() / "preferences.sqlite"; }

    static PlayerData& Player() { return PlayerData::Instance(); }

    // Acts as a launch on the same file: calling it again keeps what was saved and loses the rest.
    // Preferences have to be open before Initialize, which loads the stats from them.
    void Start() {
        RestartEngine();
        Preferences::Open(File());
        PlayerStats::Initialize();
    }

    TestProfile _profile;
};

TEST_F(PlayerStatsTest, SettingClampsAndTellsOnlyOfAChange) {
    int changes = 0;
    PlayerData::Stats()["CurrentUnlockPercentage"].Changed.Subscribe([&] { ++changes; });
    Player().SetCurrentUnlockPercentage(130);
    // 130 was already held at 100, and so is 101, so this raises no second change.
    Player().SetCurrentUnlockPercentage(101);
    EXPECT_EQ(Player().CurrentUnlockPercentage(), 100);
    EXPECT_EQ(changes, 1);

    const LoggedLines log;
    EXPECT_THROW(PlayerStats::Set("Level", 2.0f), std::bad_cast);
    EXPECT_THROW(PlayerStats::Get<int>("Lvl"), std::out_of_range);
    EXPECT_EQ(log.Count(" does NOT exist in DefaultPlayerStats."), 2);

    // The run's own stats report only a failed write.
    EXPECT_THROW(TempStats::Get<int>("Lvl"), std::out_of_range);
    EXPECT_THROW(TempStats::Set("TryHatId", true), std::bad_cast);
    EXPECT_EQ(log.Count(" does NOT exist in DefaultPlayerStats."), 3);
}

TEST_F(PlayerStatsTest, AListTakesANewTextIntoTheListItsHoldersHave) {
    ObservableList<int>& hats = Player().UnlockedHats();
    int changes = 0;
    PlayerData::Stats()["UnlockedHats"].Changed.Subscribe([&] { ++changes; });

    PlayerStats::Set<std::string>("UnlockedHats", R"({"_list":[0]})");
    EXPECT_EQ(changes, 0) << "the text it already has";
    // `hats` was taken before this, so the list has to be refilled in place; a new one would leave
    // its holders with the old items. The text reads back in the list's own spacing.
    PlayerStats::Set<std::string>("UnlockedHats", R"({"_list" : [0, 5]})");
    EXPECT_THAT(hats.Items(), ElementsAre(0, 5));
    EXPECT_EQ(PlayerStats::Get<std::string>("UnlockedHats"), R"({"_list":[0,5]})");
    EXPECT_TRUE(PlayerData::Stats()["UnlockedHats"].IsDirty());
    EXPECT_GT(changes, 0);
}

TEST_F(PlayerStatsTest, ChangesAreSavedByTheLoopOnPauseAndOnQuit) {
    Start();
    RunFrames(2);
    Player().SetLevel(2);
    // The loop saves every 15 seconds. After 14 the file still has level 1, and raising the event
    // with false does not save; 1.1 seconds more pass the mark.
    RunSeconds(14);
    GameBaseController::PauseStateChanged.Raise(false);
    EXPECT_EQ(_profile.Read("Level").AsInt(), 1);
    RunSeconds(1.1);
    EXPECT_EQ(_profile.Read("Level").AsInt(), 2);

    Player().UnlockedHats().Add(7);
    GameBaseController::PauseStateChanged.Raise(true);
    EXPECT_EQ(_profile.Read("UnlockedHats").AsString(), R"({"_list":[0,7]})");

    const RewardDTO reward{1, 42, R"({"soft":5})"};
    PlayerData::UnclaimedRewards().Add(reward);
    Player().ProgressCompletedItems().Add({24, 4, 1});
    // Kept for the run only: the next start has -1 again, although the quit saved the other
    // values.
    Player().SetTryHatId(3);
    GameBaseController::ApplicationQuit.Raise();
    Start();
    EXPECT_THAT(PlayerData::UnclaimedRewards().Items(), ElementsAre(reward));
    EXPECT_EQ(_profile.Read("ProgressCompletedItems").AsString(), R"({"_list":[{"Tier":4,"Id":24,"Type":1}]})");
    EXPECT_EQ(Player().TryHatId(), -1);
}

TEST_F(PlayerStatsTest, AnUnreadableValueTakesItsDefaultAndTheRestLoadsUnclamped) {
    const DateTime time = DateTime::From({2029, 5, 6, 7, 8, 9});
    // Loading has to take this bit off again, or the time would not come out the same.
    constexpr std::int64_t utcMark = std::int64_t{1} << 62;
    // Loading does not clamp, so 130 stays, unlike in SetCurrentUnlockPercentage. One bad item
    // spoils its whole list: [1,"x"] gives the default [0], not [1].
    _profile.Write({{"Level", "nine"},
                    {"UnlockedHats", R"({"_list":[1,"x"]})"},
                    {"UnlockedBalls", "{"},
                    {"CurrentUnlockPercentage", 130},
                    {"CurrencyAmount", 500},
                    {"LastEnergyRegenTime", time.Ticks | utcMark}});
    Start();
    EXPECT_EQ(Player().Level(), 1);
    EXPECT_THAT(Player().UnlockedHats().Items(), ElementsAre(0));
    EXPECT_THAT(Player().UnlockedBalls().Items(), ElementsAre(0));
    EXPECT_EQ(Player().CurrentUnlockPercentage(), 130);
    EXPECT_EQ(Player().CurrencyAmount(), 500);
    EXPECT_EQ(Player().LastEnergyRegenTime(), time);
}

// A profile that remembered every reward it was sent keeps the newest claims and stores the shorter list.
TEST_F(PlayerStatsTest, ALongListOfClaimedRewardsLoadsAsItsNewestThousand) {
    std::vector<std::string> ids;
    for (int sourceId = 0; sourceId < 5000; ++sourceId)
        ids.push_back("1:" + std::to_string(sourceId));
    _profile.Write({{"ReceivedRewards", Json::Object({{"_list", JsonCodec::WriteArray(ids)}}).ToText()}});
    Start();
    const std::vector<std::string>& claimed = PlayerData::ClaimedRewards().Items();
    ASSERT_EQ(claimed.size(), 1000u);
    EXPECT_EQ(claimed.front(), "1:4000");
    EXPECT_EQ(claimed.back(), "1:4999");
    // No stat was set since the load, so the shorter list is written only if shortening it marked
    // it as changed.
    PlayerStats::SaveDirtyStats();
    EXPECT_EQ(Held(ObservableList<std::string>::ParseItems(_profile.Read("ReceivedRewards").AsString().value_or(""))),
              claimed);
}

TEST_F(PlayerStatsTest, ASaveThatFailsHalfWayLeavesTheOldStateAndIsRetried) {
    Start();
    const auto execute = [&](const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open(File().c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    };
    // In SQLite, FAIL stops the insert of Level but neither undoes rows written before it nor ends
    // the transaction. The save has to roll back itself, or Energy could be stored without Level.
    execute("CREATE TRIGGER full BEFORE INSERT ON preferences WHEN NEW.key = 'Level' BEGIN SELECT RAISE(FAIL, 'full'); "
            "END");
    Player().SetEnergy(4);
    Player().SetLevel(5);
    RunSeconds(16);
    EXPECT_EQ(_profile.Read("Energy").AsInt(), 0);
    // Still dirty, so the next save tries again without a new change.
    EXPECT_TRUE(PlayerData::Stats()["Energy"].IsDirty());

    execute("DROP TRIGGER full");
    RunSeconds(15);
    EXPECT_EQ(_profile.Read("Energy").AsInt(), 4);
    EXPECT_EQ(_profile.Read("Level").AsInt(), 5);
}

} // namespace
