#include "backend/rewards/OrvRewardsController.h"
#include "data/PlayerData.h"
#include "data/player/OrvPlayerData.h"
#include "data/rewards/LeagueReward.h"
#include "engine/text/Localization.h"
#include "leagues/OrvLeaderboardController.h"
#include "support/BackendTest.h"
#include "support/LoggedLines.h"
#include "support/ScreenTest.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;
using testing::ElementsAre;

namespace {

std::vector<std::string> StoredIds() {
    std::vector<std::string> ids;
    for (const RewardDTO& record : OrvPlayerData::UnclaimedRewards())
        ids.push_back(record.GetId());
    return ids;
}

class RewardsTest : public ScreenTest {
protected:
    static RewardDTO League(int sourceId, int mode, int rank, int soft) {
        return {1, sourceId, Json::Object({{"mode", mode}, {"rank", rank}, {"soft", soft}}).ToText()};
    }

    static float Coins() { return PlayerData::Instance().CurrencyAmount(); }
    static bool PopupOpen() { return static_cast<bool>(Nav::Popup()->ActiveView()); }
};

TEST_F(RewardsTest, OnlyValidRewardsAreShownAndThoseOfOneRankAreMergedIntoTheFirst) {
    OrvRewardsController::AddRewards({League(5, 1, 4, 300),
                                      League(5, 2, 1, 999),
                                      League(6, 1, 4, 200),
                                      League(7, 1, 5, 100),
                                      League(8, 2, 1, 0),
                                      League(9, 3, 1, 500),
                                      {0, 10, R"({"soft":50})"},
                                      {1, 11, "not json"}});
    EXPECT_EQ(StoredIds().size(), 7u); // the second 1:5 is the same grant

    const std::vector<RewardData> merged = OrvRewardsController::ExtractAndMergeRewards();
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].GetId(), "1:5");
    EXPECT_EQ(merged[0].CustomReward->Enumerate(), (std::vector<std::pair<std::string, int>>{{"soft", 500}}));
    EXPECT_EQ(merged[1].GetId(), "1:7");

    OrvRewardsController::NotifyRewards();
    OrvRewardsController::NotifyRewards();
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"1:5", "1:7"}));
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("Title"), "REGIONAL LEAGUE OVER");
    EXPECT_EQ(TextOf("Message"), "You finished in place 4!");
    EXPECT_EQ(TextOf("RewardAmountText"), "500");
    Tap("Claim");
    RunSeconds(0.5);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"1:7"}));

    // The second popup was queued once.
    RunSeconds(0.5);
    ASSERT_TRUE(PopupOpen());
    Tap("Claim");
    RunSeconds(0.5);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Coins(), 600);
    EXPECT_TRUE(StoredIds().empty());
}

TEST_F(RewardsTest, RewardsWhoseSumWouldNotFitStayApartAndArePaidInFull) {
    constexpr int big = 2'000'000'000;
    OrvRewardsController::AddRewards({League(5, 2, 1, big), League(6, 2, 1, big), League(7, 2, 1, 100)});
    const std::vector<RewardData> merged = OrvRewardsController::ExtractAndMergeRewards();
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].CustomReward->Enumerate().at(0).second, big + 100);
    EXPECT_EQ(merged[1].CustomReward->Enumerate().at(0).second, big);

    OrvRewardsController::NotifyRewards();
    for (int popup = 0; popup < 2; ++popup) {
        RunSeconds(1);
        Tap("Claim");
    }
    RunSeconds(0.5);
    EXPECT_FALSE(PopupOpen());
    EXPECT_FLOAT_EQ(Coins(), 2.0f * big + 100);
    EXPECT_TRUE(StoredIds().empty());
}

TEST_F(RewardsTest, EveryWayOutPaysOnceAndWhatArrivedMeanwhileIsPaidToo) {
    OrvRewardsController::AddRewards({League(5, 2, 1, 1250)});
    OrvRewardsController::NotifyRewards();
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("RewardAmountText"), "1.2k");

    // A second season of the same rank arrives while the popup is open.
    OrvRewardsController::AddRewards({League(6, 2, 1, 250)});
    OrvRewardsController::NotifyRewards();
    Localization::SetLanguageCode("de");
    RunFrames();
    EXPECT_EQ(TextOf("Message"), "Du bist auf Platz 1 gelandet!");
    Tap("Close");
    RunSeconds(0.5);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Coins(), 1500);
    EXPECT_TRUE(StoredIds().empty());
    Localization::SetLanguageCode("en");
}

TEST_F(RewardsTest, AMergedArrivalShowsAtOnceAndAPopupShutAtOnceStillPaysItOnce) {
    OrvRewardsController::AddRewards({League(5, 2, 1, 1250)});
    OrvRewardsController::NotifyRewards();
    RunSeconds(0.5);
    OrvRewardsController::AddRewards({League(6, 2, 1, 450)});
    OrvRewardsController::NotifyRewards();
    RunFrames();
    EXPECT_EQ(TextOf("RewardAmountText"), "1.7k") << "the popup shows what it pays";

    Nav::Popup()->CloseNow();
    RunSeconds(0.5);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Coins(), 1700);
    EXPECT_TRUE(StoredIds().empty());
    OrvRewardsController::NotifyRewards();
    RunSeconds(0.5);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Coins(), 1700);
}

TEST_F(RewardsTest, ALocalRewardIsShownAndPaidWithoutTouchingTheStore) {
    OrvRewardsController::AddRewards({League(5, 0, 2, 400)});
    OrvRewardsController::QuickReward(0, std::make_shared<NotificationReward>(300));
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("Title"), "YOUR REWARD");
    EXPECT_EQ(TextOf("Message"), "A gift for coming back!");
    Nav::Popup()->CloseButtonClicked();
    RunSeconds(0.5);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"1:5"}));
}

// Only what was paid is remembered: a grant dropped as unpayable may come again corrected, and a long run of merged
// grants leaves the newest thousand ids.
TEST_F(RewardsTest, WhatWasPaidIsRememberedAndNoMoreThanTheNewestThousand) {
    OrvRewardsController::AddRewards({League(5, 2, 1, 0)});
    OrvRewardsController::NotifyRewards();
    EXPECT_TRUE(StoredIds().empty());
    OrvRewardsController::AddRewards({League(5, 2, 1, 250)});
    OrvRewardsController::NotifyRewards();
    RunSeconds(0.5);
    Tap("Claim");
    RunSeconds(0.5);
    EXPECT_EQ(Coins(), 250);

    std::vector<RewardDTO> season;
    for (int sourceId = 10; sourceId < 3010; ++sourceId)
        season.push_back(League(sourceId, 1, 2, 1));
    OrvRewardsController::AddRewards(season);
    OrvRewardsController::NotifyRewards();
    RunSeconds(0.5);
    Tap("Claim");
    RunSeconds(0.5);
    EXPECT_EQ(Coins(), 3250);
    const std::vector<std::string>& claimed = OrvPlayerData::ClaimedRewards().Items();
    ASSERT_EQ(claimed.size(), 1000u);
    EXPECT_EQ(claimed.front(), "1:2011");
    EXPECT_EQ(claimed.back(), "1:10") << "the merged reward, claimed last";

    OrvRewardsController::AddRewards({League(3009, 1, 2, 1), League(10, 1, 2, 1)});
    OrvRewardsController::NotifyRewards();
    EXPECT_TRUE(StoredIds().empty());
}

using ServerRewardsTest = BackendTest;

TEST_F(ServerRewardsTest, ABrokenRecordIsSkippedAndTheRestOfTheReplyKept) {
    const LoggedLines log;
    const auto record = [](int sourceId) {
        return Json::Object(
            {{"sourceType", 1}, {"sourceId", sourceId}, {"reward", R"({"mode":2,"rank":1,"soft":70})"}});
    };
    const Json wrongKind = Json::Object({{"sourceType", 1}, {"sourceId", "8"}, {"reward", "{}"}});
    const Json records = Json::Array({Json(), record(5), Json::Array({record(6)}), wrongKind, record(7)});
    _server.On("/leaderboard/refreshLeaderboardData", Success({{"rewards", records.ToText()}}));
    Start();
    OrvLeaderboardController::Instance()->RefreshLeaderboards();
    RunSeconds(0.5);
    EXPECT_THAT(StoredIds(), ElementsAre("1:5", "1:7"));
    EXPECT_EQ(log.Count("which is not a reward record"), 3);
}

} // namespace
