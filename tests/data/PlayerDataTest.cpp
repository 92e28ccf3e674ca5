/*
 * Checks the player's stored state through the one PlayerData instance: what a load fills in, what
 * the passing of days changes and which stored texts are turned down. Tests set values through its
 * setters, or put raw text in with PlayerStats::Set, and read them back through its getters. Some
 * getters do more than return a field: the free count, the age and the daily quest are worked out
 * from stored values when asked for.
 */
#include "data/PlayerData.h"

#include "backend/OrvGm.h"
#include "data/player/NameGenerator.h"
#include "engine/device/Device.h"
#include "support/EngineTest.h"
#include "support/Held.h"
#include "support/LoggedLines.h"

#include <limits>
#include <typeinfo>

using namespace Engine;
using namespace Game;
using Orvanta::PlayerStats;

namespace {

class PlayerDataTest : public EngineTest {
protected:
    PlayerData& _player = PlayerData::Instance();
};

TEST_F(PlayerDataTest, OnlyTheFirstLoadFillsEnergyAndOnlyPlaceholderNamesAreReplaced) {
    _player.Load();
    EXPECT_TRUE(PlayerData::IsFirstSession());
    EXPECT_EQ(_player.Energy(), 10);
    EXPECT_THAT(_player.PlayerName(), testing::MatchesRegex("[A-Z]{6,13}([0-9]{2})?"));

    _player.SetEnergy(2);
    // The names mark the edges of the rule. Guest123 goes but MyGuest stays, so Guest counts only
    // at the start; pLayer goes but Players stays, so that word has to be the whole name, in
    // whatever case. Generated names have no small letters, so none can equal a replaced one by
    // chance.
    for (const auto& [name, stays] :
         {std::pair{"Guest123", false}, {"pLayer", false}, {"Players", true}, {"MyGuest", true}}) {
        _player.SetPlayerName(name);
        _player.Load();
        EXPECT_EQ(_player.PlayerName() == name, stays) << name;
    }
    EXPECT_FALSE(PlayerData::IsFirstSession());
    EXPECT_EQ(_player.Energy(), 2);

    Orvanta::OrvGm::Initialized.Raise(Json::Object({{"countryCode", "FI"}}), {});
    EXPECT_EQ(_player.PlayerProfile()->Region, "FI");
}

TEST_F(PlayerDataTest, GeneratedNamesStayBelowTheirLimit) {
    std::set<std::size_t> lengths;
    // The limit of 14 is exclusive. Both length checks below are equalities on a sorted set, so
    // many draws are needed for the shortest name, 6, and the longest allowed, 13, to turn up at
    // least once.
    for (int i = 0; i < 2000; ++i) {
        const std::string name = NameGenerator::GenerateName(14);
        lengths.insert(name.size());
        EXPECT_EQ(name.find("Gargoyle"), std::string::npos) << "the last word of a list is never drawn";
    }
    EXPECT_EQ(*lengths.begin(), 6U);
    EXPECT_EQ(*lengths.rbegin(), 13U);
}

TEST_F(PlayerDataTest, TheFreeCountStartsAnewOnALaterDayOnly) {
    // A reset date of today, or of tomorrow (-1 days ago), keeps the count of 3; yesterday's gives
    // 0.
    for (const auto& [daysAgo, count] : {std::pair{0, 3}, {-1, 3}, {1, 0}}) {
        _player.SetUsedDailyFreeCount(3);
        _player.SetLastFreeDailyResetDate(DateTime::Now() - TimeSpan::FromDays(daysAgo));
        EXPECT_EQ(_player.UsedDailyFreeCount(), count) << daysAgo;
    }
    // The last round stored yesterday's date, so finding today's here shows that the reset also
    // moves the date on. Otherwise the count would be cleared again at the next read.
    EXPECT_EQ(_player.LastFreeDailyResetDate(), DateTime::Now().Date());
}

TEST_F(PlayerDataTest, ASubscriptionSuspendsAdsAndEndingItForgetsItsStoredTerms) {
    _player.Load();
    _player.SetVipState(true, "receipt-1", DateTime::From({2031, 2, 3}).Ticks);
    // The save puts the receipt into Preferences. Without it, the keys found missing at the end
    // might simply never have been written.
    PlayerStats::SaveDirtyStats();
    EXPECT_FALSE(PlayerData::IsAdsActive()) << "ads are suspended, not removed";
    PlayerData::SetIsAdsActive(true);
    EXPECT_TRUE(PlayerData::IsVip());
    EXPECT_EQ(Preferences::GetString("Receipt"), "receipt-1");

    _player.SetVipState(false, "", 0);
    EXPECT_FALSE(Preferences::HasKey("SubsEndDate"));
    EXPECT_FALSE(Preferences::HasKey("Receipt"));
    EXPECT_TRUE(PlayerData::IsAdsActive());
}

TEST_F(PlayerDataTest, AgeCountsWholeDaysAndTheSessionItsOwnMatches) {
    // The load takes the total of 7 as the session's starting point, so a total of 9 later gives 9
    // - 7 = 2 matches.
    _player.SetTotalPlayCount(7);
    _player.Load();
    EXPECT_EQ(PlayerData::UserAge(), 0);
    EXPECT_EQ(_player.SessionPlayCount(), 0);
    _player.SetTotalPlayCount(9);
    EXPECT_EQ(_player.SessionPlayCount(), 2);

    // Part days are cut off, not rounded: 71.9 hours are 2.996 days and count as 2.
    for (const auto& [hours, days] : {std::pair{23.5, 0}, {24.5, 1}, {71.9, 2}}) {
        PlayerData::SetInitialLaunchTime(DateTime::UtcNow() - TimeSpan::FromHours(hours));
        EXPECT_EQ(PlayerData::UserAge(), days) << hours << " h";
    }
}

TEST_F(PlayerDataTest, TheAdvertisingIdIsKeptUnlessZeroAndNeverLogged) {
    // Answers inside the request itself, so the result can be checked without running a frame.
    struct AnsweringDevice : Device {
        void RequestAdvertisingId(AdvertisingIdCallback onAnswer) override { onAnswer(Id, true, ""); }
        std::string Id = "c0ffee00-1111-2222-3333-444444444444";
    };
    AnsweringDevice& device = InstallService<Device, AnsweringDevice>();
    const LoggedLines log;
    int announced = 0;
    PlayerData::AdvertisingIdReceived.Subscribe([&](const std::string&, bool) { ++announced; });

    _player.GetAdvertisingId();
    EXPECT_EQ(PlayerData::AdvertisingId(), device.Id);
    // The zero id wipes the one kept before and is not announced, so the count stays at 1, while
    // the log gets a line for both answers.
    device.Id = Device::ZeroAdvertisingId;
    _player.GetAdvertisingId();
    EXPECT_EQ(PlayerData::AdvertisingId(), "");
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(log.Count("Advertising Id Received"), 2);
    EXPECT_EQ(log.Count("c0ffee"), 0);
}

TEST_F(PlayerDataTest, TheDailyQuestReadsBackWithItsKindsOfTaskAndOnlyThose) {
    EXPECT_EQ(_player.DailyQuest(), std::nullopt);

    const auto streak = std::make_shared<PlayMatchTask>();
    streak->TargetValue = 3;
    streak->TaskCategory = 2;
    streak->RequireStreak = true;
    const auto slide = std::make_shared<ScoreGoalTask>();
    slide->RequireSlideShot = true;
    const auto coins = std::make_shared<GenericTask>();
    coins->Type = TaskType::CollectCoin;
    coins->TargetValue = 2'000'000'000U;
    coins->Difficulty = QuestDifficulty::Hard;

    DailyQuest stored{.ExpiresOn = JsonDateTime::FromDateTime(DateTime::From({2030, 1, 3}))};
    for (const std::shared_ptr<TaskBase>& task : std::vector<std::shared_ptr<TaskBase>>{streak, slide, coins}) {
        auto quest = std::make_shared<QuestProgress>();
        quest->Task = task;
        quest->Id = "Quests/Task" + std::to_string(stored.Quests.size());
        quest->Progress = 1;
        quest->Reward = 50;
        quest->IsClaimed = task == slide;
        stored.Quests.push_back(quest);
    }
    _player.SetDailyQuest(stored);

    const DailyQuest read = Held(_player.DailyQuest());
    EXPECT_EQ(read.ToText(), stored.ToText());
    ASSERT_EQ(read.Quests.size(), 3U);
    // Tasks are held as TaskBase, so it takes the cast, and typeid below, to prove which class was
    // built.
    const auto* readStreak = dynamic_cast<const PlayMatchTask*>(read.Quests[0]->Task.get());
    ASSERT_TRUE(readStreak);
    EXPECT_TRUE(readStreak->RequireStreak);
    EXPECT_FALSE(readStreak->RequireWin);
    EXPECT_EQ(typeid(*read.Quests[1]->Task), typeid(ScoreGoalTask));
    EXPECT_EQ(read.Quests[2]->Task->TargetValue, 2'000'000'000U);
    EXPECT_EQ(read.ExpiresOn.ToDateTime(), DateTime::From({2030, 1, 3}));

    // A stored text names the kinds of its tasks, but only ours are ever built from it.
    const std::string text = stored.ToText();
    // Changes the first match only. If `from` is not in the text, find gives npos and replace
    // throws, so a changed format cannot quietly leave a case undamaged.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string changed = text;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    // In turn: a foreign type name, a task without its type, a negative number for an unsigned
    // field, a text cut short, and valid JSON of the wrong shape. One damaged task among three is
    // enough to lose the whole quest.
    for (const std::string& damaged :
         {replaced("GenericTask", "System.IO.FileInfo"), replaced("\"$type\"", "\"kind\""),
          replaced("\"Progress\":1", "\"Progress\":-1"), text.substr(0, 40), std::string("[]")}) {
        PlayerStats::Set("DailyQuest", damaged);
        EXPECT_EQ(_player.DailyQuest(), std::nullopt) << damaged;
    }
}

TEST_F(PlayerDataTest, AStoredQuestBeyondWhatThePanelsShowIsHeldAtTheLargestIntAndStaysAsFinishedAsItWas) {
    // Older builds stored any unsigned reward, target and progress.
    constexpr unsigned largest = std::numeric_limits<unsigned>::max(), mostShown = std::numeric_limits<int>::max();
    struct Case {
        unsigned Progress, Target, ReadProgress, ReadTarget;
    };
    // Cutting both numbers to the largest int separately would make an unfinished quest look
    // finished: 4294967294 of 4294967295 would read as 2147483647 of 2147483647. Progress short of
    // its target is therefore held at least one below the target that is read, here at 2147483646.
    // Progress that had reached its target may be cut to the same number.
    const std::vector<Case> cases = {
        {largest - 1, largest, mostShown - 1, mostShown},
        {mostShown, largest, mostShown - 1, mostShown},
        {10, largest, 10, mostShown},
        {largest, largest, mostShown, mostShown},
        {largest, 3'000'000'000U, mostShown, mostShown},
        {largest, 5, mostShown, 5},
        {4, 5, 4, 5},
        {0, 0, 0, 0},
    };
    for (const Case& stored : cases) {
        const auto task = std::make_shared<GenericTask>();
        task->TargetValue = stored.Target;
        auto quest = std::make_shared<QuestProgress>();
        quest->Task = task;
        quest->Id = "Quests/Task0";
        quest->Progress = stored.Progress;
        quest->Reward = largest;
        _player.SetDailyQuest(DailyQuest{.Quests = {quest}});

        const DailyQuest read = Held(_player.DailyQuest());
        ASSERT_EQ(read.Quests.size(), 1U);
        const QuestProgress& held = *read.Quests[0];
        EXPECT_EQ(std::tuple(held.Progress, held.Task->TargetValue, held.Reward),
                  std::tuple(stored.ReadProgress, stored.ReadTarget, mostShown))
            << stored.Progress << " of " << stored.Target;
        EXPECT_EQ(held.IsCompleted(), quest->IsCompleted()) << stored.Progress << " of " << stored.Target;
    }
}

} // namespace
