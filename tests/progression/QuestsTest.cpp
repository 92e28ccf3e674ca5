/*
 * Checks quests from single task handlers up to the daily quest that the controller builds,
 * stores, pays and replaces. Handlers receive game events and raise the progress of the quests
 * added to them; the controller picks quests from an offer, connects them to its handlers and pays
 * completed ones into PlayerData. Tests often set Progress by hand to complete a quest without
 * playing for it. The stored daily quest is shared through PlayerData, so whatever a test wants
 * loaded has to be stored before the controller's Initialize.
 */
#include "progression/quests/QuestController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "data/stats/PlayerStats.h"
#include "match/GameController.h"
#include "match/MatchStatistics.h"
#include "progression/quests/TaskHandlers.h"
#include "screens/panels/QuestPanel.h"
#include "support/EngineTest.h"
#include "support/Held.h"
#include "support/MatchTest.h"
#include "support/RemoteSettings.h"

#include <limits>
#include <set>

using namespace Engine;
using namespace Game;
using testing::ElementsAre;

namespace {

// The fixed reward of 100 is what tests of stored quests expect to see paid. A quest counts as
// completed once `progress` reaches the task's target.
std::shared_ptr<QuestProgress> Quest(std::shared_ptr<TaskBase> task, unsigned progress = 0) {
    auto quest = std::make_shared<QuestProgress>();
    quest->Task = std::move(task);
    quest->Progress = progress;
    quest->Id = "Quest_1";
    quest->Reward = 100;
    return quest;
}

// The default target of 5 lies above the progress values used with it, so no case ends by
// completing the quest.
std::shared_ptr<PlayMatchTask> PlayTask(bool win, bool streak, unsigned target = 5) {
    auto task = std::make_shared<PlayMatchTask>();
    task->RequireWin = win;
    task->RequireStreak = streak;
    task->TargetValue = target;
    return task;
}

MatchStatistics Finished(MatchResultType result) {
    MatchStatistics statistics;
    statistics.MatchResult = result;
    return statistics;
}

QuestCollection Collection(std::string_view text) {
    return QuestCollection::Parse(Held(Json::Parse(text)));
}

/// One kind of task in each category, and disjoint categories between the difficulties.
constexpr std::string_view Offer = R"({
  "Easy": [{"Id": "Score_1", "Type": "ScoreGoal", "Target": 2, "Category": 0},
           {"Id": "Play_1", "Type": "PlayMatch", "Target": 2, "Category": 1}],
  "Medium": [{"Id": "Steal_1", "Type": "StealBall", "Target": 3, "Category": 2},
             {"Id": "Knock_1", "Type": "KnockDown", "Target": 3, "Category": 3}],
  "Hard": [{"Id": "Collect_1", "Type": "CollectCoin", "Target": 5, "Category": 4},
           {"Id": "Streak_1", "Type": "PlayMatch", "Target": 3, "Category": 5, "RequireWin": true,
            "RequireStreak": true}]
})";

class QuestsTest : public EngineTest {
protected:
    // Sets the offer but leaves Initialize to the test, which may first store a daily quest or
    // subscribe to events. The offer has to be in place by then, because new quests are drawn from
    // it.
    QuestController& NewController(std::string_view offer = Offer) {
        QuestController& controller = Scene::Create("Quests").Add<QuestController>();
        controller.Collection = Collection(offer);
        RunFrames();
        return controller;
    }

    /// The stored daily quest with one completed, unpaid quest that has run out.
    void StoreExpiredQuest() {
        DailyQuest old;
        // Target 1 with progress 1: completed, but not yet claimed.
        old.Quests.push_back(Quest(PlayTask(false, false, 1), 1));
        old.ExpiresOn = JsonDateTime::FromDateTime(DateTime::UtcNow() - TimeSpan::FromHours(1));
        _player.SetDailyQuest(old);
    }

    // A reference to the singleton, so a daily quest stored by one controller is still there for
    // the next one in the same test.
    PlayerData& _player = PlayerData::Instance();
};

TEST_F(QuestsTest, PlayMatchTasksCountMatchesWinsAndStreaks) {
    struct Case {
        bool RequireWin, RequireStreak;
        unsigned Progress;
        MatchResultType Result;
        int Streak;
        unsigned Expected;
    };
    // Without a required win, a loss or a draw counts too. A streak task follows the stored
    // streak: with progress 2, a streak of 3 gives 3, while a streak of 1 leaves it at 2. A loss
    // leaves it at 2 as well, since the reset belongs to OnStreakLost and not to the end of a
    // match.
    for (const Case& c :
         {Case{false, false, 0, MatchResultType::Lose, 0, 1}, Case{false, false, 0, MatchResultType::Draw, 0, 1},
          Case{true, false, 1, MatchResultType::Draw, 0, 1}, Case{true, false, 1, MatchResultType::Win, 1, 2},
          Case{true, true, 2, MatchResultType::Win, 3, 3}, Case{true, true, 2, MatchResultType::Win, 1, 2},
          Case{true, true, 2, MatchResultType::Lose, 0, 2}}) {
        PlayMatchTaskHandler handler;
        handler.Initialize();
        const auto quest = Quest(PlayTask(c.RequireWin, c.RequireStreak), c.Progress);
        ASSERT_TRUE(handler.AddTask(quest));
        // Has to be set before the match is reported, because the handler compares the quest with
        // the streak stored at that moment.
        _player.SetQuestWinStreak(c.Streak);
        handler.OnMatchFinished(Finished(c.Result));
        EXPECT_EQ(quest->Progress, c.Expected) << c.RequireWin << c.RequireStreak << c.Progress << c.Streak;
    }
}

TEST_F(QuestsTest, ALostStreakResetsOnlyStreakTasks) {
    PlayMatchTaskHandler handler;
    handler.Initialize();
    const auto streak = Quest(PlayTask(true, true), 2);
    const auto wins = Quest(PlayTask(true, false), 2);
    handler.AddTask(streak);
    handler.AddTask(wins);
    std::vector<unsigned> reported;
    // Subscribers get the value from before the change, so a reset from 2 to 0 reports 2. The
    // single entry also shows that the reset is announced once.
    streak->ProgressMade.Subscribe([&](TaskProgress&, unsigned old) { reported.push_back(old); });
    handler.OnStreakLost();
    EXPECT_EQ(streak->Progress, 0U);
    EXPECT_EQ(wins->Progress, 2U);
    EXPECT_THAT(reported, ElementsAre(2U));
}

TEST_F(QuestsTest, GoalsCoinsAndPassesReachOnlyTheTasksTheyCount) {
    ScoreGoalTaskHandler goals;
    goals.Initialize();
    auto slideOnly = std::make_shared<ScoreGoalTask>();
    slideOnly->RequireSlideShot = true;
    slideOnly->TargetValue = 2;
    const auto slide = Quest(slideOnly);
    // A handler refuses a task of another kind and says so by returning false.
    EXPECT_FALSE(goals.AddTask(Quest(PlayTask(false, false))));
    goals.AddTask(slide);
    int passes = 0;
    int advances = 0;
    // TasksProcessed comes once per event, even when no task moved, while TaskProgessMade comes
    // only for real progress. Three goals with one slide among them give 3 and 1.
    goals.TasksProcessed.Subscribe([&] { ++passes; });
    goals.TaskProgessMade.Subscribe([&](TaskProgress&, unsigned) { ++advances; });
    for (const GoalReason reason : {GoalReason::Shoot, GoalReason::Dribbling, GoalReason::Slide})
        goals.IncrementTaskProgresses(ScoreGoalTaskEvent(1, reason));
    EXPECT_EQ(slide->Progress, 1U);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(advances, 1);

    CollectCoinTaskHandler coins;
    coins.Initialize();
    const auto collect = Quest(std::make_shared<GenericTask>(TaskType::CollectCoin, 1000, 0, QuestDifficulty::Easy));
    coins.AddTask(collect);
    // Fractions of a coin are dropped: 149.9 counts as 149, well below the target of 1000.
    coins.OnCoinAdded(149.9f);
    EXPECT_EQ(collect->Progress, 149U);
}

TEST_F(QuestsTest, AQuestsRewardAndCoinTargetFollowTheWinReward) {
    _player.SetLevel(6);
    const float winReward = GameController::CalculateCoinRewardForWin(6);
    const QuestCollection offer = Collection(Offer);
    const auto coins = TaskUtilities::CreateQuestProgress(*offer.Hard[0]);
    // The coin target multiplies the whole part of the win reward, while the quest's reward
    // multiplies first and cuts afterwards. A win reward of 10.5 would give a target of 5 * 10 =
    // 50 and a reward of 52.
    EXPECT_EQ(coins->Task->TargetValue, 5U * static_cast<unsigned>(winReward));
    EXPECT_EQ(coins->Reward, static_cast<unsigned>(winReward * 5.0f));
    EXPECT_EQ(coins->Id, "Collect_1");
    // An easy quest pays two win rewards and a hard one pays five.
    EXPECT_EQ(TaskUtilities::CreateQuestProgress(*offer.Easy[0])->Reward, static_cast<unsigned>(winReward * 2.0f));
}

// An infinite win reward pays the largest reward, and what the quest panels show stays within an int.
TEST_F(QuestsTest, AWinRewardOutOfScaleKeepsTheQuestsRewardAndCoinTargetWithinTheirNumbers) {
    // The product of these two is beyond the range of a float, so the calculation meets infinity
    // and has to be limited.
    UseRemoteSettings(R"({"baseCoin":3e38,"coinRankMultiplier":3e38})");
    _player.SetLevel(6);
    ASSERT_EQ(GameController::CalculateCoinRewardForWin(6), 1e9f);
    const QuestCollection offer = Collection(Offer);
    // Five win rewards are 5,000,000,000, more than even an unsigned can hold, so the result stops
    // at 2,147,483,647. Two win rewards are 2,000,000,000, which fits and stays as it is.
    constexpr unsigned mostShown = std::numeric_limits<int>::max();
    const auto coins = TaskUtilities::CreateQuestProgress(*offer.Hard[0]);
    EXPECT_EQ(coins->Task->TargetValue, mostShown) << "five win rewards";
    EXPECT_EQ(coins->Reward, mostShown);
    EXPECT_EQ(TaskUtilities::CreateQuestProgress(*offer.Easy[0])->Reward, 2'000'000'000U);
}

TEST_F(QuestsTest, ADailyQuestHasOneQuestOfEachDifficultyInDifferentCategories) {
    for (int run = 0; run < 20; ++run) {
        QuestController& controller = NewController();
        controller.Initialize();
        const auto quests = controller.CurrentDailyQuestProgresses();
        ASSERT_EQ(quests.size(), 3U);
        std::set<std::uint8_t> categories;
        for (size_t slot = 0; slot < quests.size(); ++slot) {
            categories.insert(quests[slot]->Task->TaskCategory);
            // The offer gives categories 0 and 1 to easy, 2 and 3 to medium, 4 and 5 to hard, so
            // half the category is the slot: category 3 belongs to slot 1. Changing the categories
            // in Offer breaks this arithmetic.
            EXPECT_EQ(quests[slot]->Task->TaskCategory / 2, static_cast<int>(slot)) << quests[slot]->Id;
        }
        EXPECT_EQ(categories.size(), 3U);
        EXPECT_TRUE(_player.DailyQuest().has_value());
        // Removes this controller before the next one starts, so that two of them do not answer
        // the same events.
        controller.Owner().Destroy();
        RunFrames();
    }
}

TEST_F(QuestsTest, AClaimPaysOnceAndIsStoredAtOnce) {
    QuestController& controller = NewController();
    controller.Initialize();
    const auto quest = controller.CurrentDailyQuestProgresses()[0];
    std::vector<std::string> claimed;
    controller.QuestClaimed.Subscribe([&](QuestProgress& paid) { claimed.push_back(paid.Id); });

    // Completes the quest behind the handlers' back; claiming depends on the progress and not on a
    // completion event.
    quest->Progress = quest->Task->TargetValue;
    controller.ClaimRewards();
    // The second call finds the quest marked as claimed and must add neither coins nor another
    // event.
    controller.ClaimRewards();
    EXPECT_EQ(_player.CurrencyAmount(), static_cast<float>(quest->Reward));
    EXPECT_THAT(claimed, ElementsAre(quest->Id));
    // Read from PlayerData and not from the controller, so it shows that the claim itself was
    // saved.
    EXPECT_TRUE(Held(_player.DailyQuest()).Quests[0]->IsClaimed);
}

TEST_F(QuestsTest, AReplacementPaysWhatAClaimCompletesAsWell) {
    QuestController& controller = NewController();
    controller.Initialize();
    // These shared pointers keep the old quests alive after the replacement, so their rewards can
    // be read and their addresses compared with the new ones.
    const auto quests = controller.CurrentDailyQuestProgresses();
    std::vector<std::string> claimed;
    controller.QuestClaimed.Subscribe([&](QuestProgress& paid) {
        claimed.push_back(paid.Id);
        // Paying the last quest completes the first, as coins collected by a claim would.
        if (&paid == quests[2].get())
            quests[0]->Progress = quests[0]->Task->TargetValue;
    });
    // At the start only the last quest is completed; the first becomes so while the last is being
    // paid.
    quests[2]->Progress = quests[2]->Task->TargetValue;

    controller.ReplaceDailyQuest(3, DateTime::UtcNow() + TimeSpan::FromDays(1));
    // The first quest lies before the one being paid, so a single pass over the slots would miss
    // it and the replacement would discard an earned reward.
    EXPECT_THAT(claimed, ElementsAre(quests[2]->Id, quests[0]->Id));
    EXPECT_EQ(_player.CurrencyAmount(), static_cast<float>(quests[0]->Reward + quests[2]->Reward));
    EXPECT_NE(controller.CurrentDailyQuestProgresses()[0], quests[0]) << "and then the quests are new";
}

TEST_F(QuestsTest, StartingUpReplacesAQuestThatRanOutAfterPayingIt) {
    StoreExpiredQuest();
    QuestController& controller = NewController();
    controller.Initialize();
    // The reward of the expired quest, paid during Initialize before its record is overwritten.
    EXPECT_EQ(_player.CurrencyAmount(), 100.0f);
    ASSERT_EQ(controller.CurrentDailyQuestProgresses().size(), 3U);
    // A new daily quest runs for 86,400 seconds; the lower bound leaves room for the time the
    // start takes.
    EXPECT_GT(controller.CurrentQuestTimer(), 86'000.0);
}

TEST_F(QuestsTest, AnUnreadableStoredQuestIsReplaced) {
    // An empty text, JSON that is not closed, and JSON that is well formed but has no quests and a
    // negative time.
    for (const char* stored : {"", "{", R"({"Quests": [], "ExpiresOn": {"value": -5}, "IsClaimed": false})"}) {
        // Written straight to the stored key, since SetDailyQuest takes a DailyQuest and could not
        // produce broken text.
        Orvanta::PlayerStats::Set("DailyQuest", std::string(stored));
        QuestController& controller = NewController();
        controller.Initialize();
        EXPECT_EQ(controller.CurrentDailyQuestProgresses().size(), 3U) << stored;
        controller.Owner().Destroy();
        RunFrames();
    }
}

TEST_F(QuestsTest, ASlotWithoutAFreeCategoryStaysEmpty) {
    QuestController& controller = NewController(R"({
      "Easy": [{"Id": "Score_1", "Type": "ScoreGoal", "Target": 2, "Category": 0}],
      "Medium": [{"Id": "Steal_1", "Type": "StealBall", "Target": 3, "Category": 0}],
      "Hard": [{"Id": "Knock_1", "Type": "KnockDown", "Target": 3, "Category": 1}]
    })");
    // The easy quest takes category 0, which leaves the medium slot without a choice. The hard
    // slot is still filled from category 1, so one empty slot does not end the selection.
    controller.Initialize();
    std::vector<std::string> ids;
    for (const auto& quest : controller.CurrentDailyQuestProgresses())
        ids.push_back(quest->Id);
    EXPECT_THAT(ids, ElementsAre("Score_1", "Knock_1"));
}

TEST_F(QuestsTest, ProgressCompletesAQuestThenTheDailyQuestAndStopsCounting) {
    QuestController& controller = NewController(R"({
      "Easy": [{"Id": "Coins_1", "Type": "CollectCoin", "Target": 1, "Category": 0}]
    })");
    controller.Initialize();
    std::vector<std::string> events;
    controller.QuestCompleted.Subscribe([&](QuestProgress&) { events.push_back("quest"); });
    controller.DailyQuestCompleted.Subscribe([&](DailyQuest&) { events.push_back("daily"); });
    // The cast relies on the map holding the coin handler under CollectCoin. Using the
    // controller's own handler matters, because a new one would know none of its quests.
    auto& coins = static_cast<CollectCoinTaskHandler&>(*controller.TaskHandlers().at(TaskType::CollectCoin));
    const unsigned target = controller.CurrentDailyQuestProgresses()[0]->Task->TargetValue;
    coins.OnCoinAdded(static_cast<float>(target));
    // The completed quest has left the handler by now, so the same amount again neither raises the
    // progress to twice the target nor repeats the events.
    coins.OnCoinAdded(static_cast<float>(target));
    // The order is part of the contract: the quest reports first, then the daily quest, which is
    // complete because it has just this one quest.
    EXPECT_THAT(events, ElementsAre("quest", "daily"));
    EXPECT_EQ(controller.CurrentDailyQuestProgresses()[0]->Progress, target);
    EXPECT_TRUE(coins.ActiveTaskProgresses().empty());
}

TEST_F(QuestsTest, ExpiryAndRenewalPayWhatIsCompletedThenStartADayOfNewQuests) {
    QuestController& controller = NewController();
    std::vector<std::string> events;
    controller.DailyQuestExpired.Subscribe([&] { events.emplace_back("expired"); });
    controller.DailyQuestRefreshed.Subscribe([&](DailyQuest& renewed) {
        events.emplace_back("refreshed");
        // By the time subscribers hear of the renewal, the controller already returns the new
        // quests, so a panel may read them from either place.
        EXPECT_EQ(renewed.Quests, controller.CurrentDailyQuestProgresses());
    });
    QuestPanel::Renew.Raise();
    EXPECT_TRUE(events.empty()) << "nothing to renew before the start";

    // A stored daily quest with two seconds to go and one completed quest.
    DailyQuest stored;
    stored.Quests.push_back(Quest(PlayTask(false, false, 1), 1));
    stored.ExpiresOn = JsonDateTime::FromDateTime(DateTime::UtcNow() + TimeSpan::FromSeconds(2));
    _player.SetDailyQuest(stored);
    controller.Initialize();
    ASSERT_EQ(controller.CurrentDailyQuestProgresses().size(), 1U);
    // The stored quest has two seconds left: at 1.9 nothing may have happened, and the next 0.2
    // pass the limit.
    RunSeconds(1.9f);
    EXPECT_TRUE(events.empty());
    RunSeconds(0.2f);
    // Running out raises only the expired event, although new quests are drawn here too; the
    // refreshed event belongs to a renewal.
    EXPECT_EQ(events, (std::vector<std::string>{"expired"}));
    EXPECT_EQ(_player.CurrencyAmount(), 100.0f);
    EXPECT_EQ(controller.CurrentDailyQuestProgresses().size(), 3U);
    EXPECT_NEAR(controller.CurrentQuestTimer(), 86'400.0, 1.0);

    // Lets the timer fall to about 86,340, so that reading 86,400 after the renewal proves a
    // restart and not merely a timer that was still full.
    RunSeconds(60);
    const auto quest = controller.CurrentDailyQuestProgresses()[0];
    quest->Progress = quest->Task->TargetValue;
    QuestPanel::Renew.Raise();
    EXPECT_EQ(events, (std::vector<std::string>{"expired", "refreshed"}));
    // The 100 comes from the stored quest paid at expiry; the renewal adds the reward of the quest
    // completed just now.
    EXPECT_EQ(_player.CurrencyAmount(), 100.0f + static_cast<float>(quest->Reward));
    EXPECT_NE(controller.CurrentDailyQuestProgresses()[0], quest);
    EXPECT_NEAR(controller.CurrentQuestTimer(), 86'400.0, 1.0);
    EXPECT_EQ(Held(_player.DailyQuest()).Quests.size(), 3U) << "the new quests are stored";
}

// Runs handlers without a QuestController but within a real match, since whether an event counts
// depends on who the human player is and which side the others are on.
class QuestHandlersInAMatchTest : public MatchTest {
protected:
    // Prepares a handler with one quest and returns that quest for reading. The target of 100 is
    // far above what the cases add, so the quest is never completed and the handler keeps counting
    // after a test puts Progress back to 0.
    template <class Handler>
    static std::shared_ptr<QuestProgress> Counting(Handler& handler, TaskType type) {
        handler.Initialize();
        const auto quest = Quest(std::make_shared<GenericTask>(type, 100, 0, QuestDifficulty::Medium));
        handler.AddTask(quest);
        return quest;
    }
};

TEST_F(QuestHandlersInAMatchTest, OnlyThePlayersOwnTacklesAndStealsFromTheOtherSideCount) {
    StartMatch();
    using Game::CharacterBehaviour;
    CharacterBehaviour& mate = Home(1);
    CharacterBehaviour& rival = Away(0);

    KnockDownTaskHandler tackles;
    const auto knocked = Counting(tackles, TaskType::KnockDown);
    struct Tackle {
        CharacterBehaviour* Tackler;
        bool Happy, Sad;
        unsigned Counted;
    };
    // A tackle by the human counts when neither Happy nor Sad is set; either flag alone is enough
    // to rule it out. Tackles by a teammate or a rival do not count.
    for (const auto& [tackler, happy, sad, counted] : {Tackle{&Human(), false, false, 1},
                                                       {&Human(), true, false, 0},
                                                       {&Human(), false, true, 0},
                                                       {&mate, false, false, 0},
                                                       {&rival, false, false, 0}}) {
        // Starts each case from zero, so the expected number is that of one tackle and not a
        // running total.
        knocked->Progress = 0;
        tackler->Happy = happy;
        tackler->Sad = sad;
        tackles.OnSuccessfulTackle(*tackler, false);
        EXPECT_EQ(knocked->Progress, counted) << tackler->Owner().Name() << happy << sad;
        // The same characters appear in later cases, so a flag left set would spoil their results.
        tackler->Happy = tackler->Sad = false;
    }

    StealBallTaskHandler steals;
    const auto stolen = Counting(steals, TaskType::StealBall);
    struct Steal {
        CharacterBehaviour* From;
        CharacterBehaviour* To;
        unsigned Counted;
    };
    // Counts when the ball goes from a rival to the human. A pass from a teammate, a ball that
    // came from nobody, a loss to a rival and a steal made by a teammate leave the progress at 0.
    for (const auto& [from, to, counted] : {Steal{&rival, &Human(), 1},
                                            {&mate, &Human(), 0},
                                            {nullptr, &Human(), 0},
                                            {&Human(), &rival, 0},
                                            {&rival, &mate, 0}}) {
        stolen->Progress = 0;
        // `from` may be null, so both the handler and the failure message below have to cope with
        // a ball that had no previous holder.
        steals.OnBallTransferred(from, to, Ball());
        EXPECT_EQ(stolen->Progress, counted) << (from ? from->Owner().Name() : "none") << " to " << to->Owner().Name();
    }
}

} // namespace
