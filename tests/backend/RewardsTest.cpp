#include "backend/OrvGm.h"
#include "backend/OrvGmHelper.h"
#include "backend/rewards/OrvRewardsController.h"
#include "backend/rewards/PaidRewards.h"
#include "data/PlayerData.h"
#include "data/player/OrvPlayerData.h"
#include "data/rewards/LeagueReward.h"
#include "engine/text/Localization.h"
#include "framework/CoroutineController.h"
#include "framework/OrvTypeMapper.h"
#include "leagues/OrvGmLeaderboard.h"
#include "leagues/OrvLeaderboardController.h"
#include "support/ArrayText.h"
#include "support/BackendTest.h"
#include "support/BoardRecord.h"
#include "support/Held.h"
#include "support/LoggedLines.h"
#include "support/ScreenTest.h"
#include "ui/navigation/Nav.h"

#include <fmt/core.h>

#include <limits>
#include <set>
#include <tuple>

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
    const LoggedLines log;
    OrvRewardsController::AddRewards(
        {League(5, 1, 4, 300),
         League(5, 2, 1, 999),
         {1, 6, R"({"mode":1,"rank":4,"soft":200,"note":"a long text the game never reads"})"},
         League(7, 1, 5, 100),
         League(8, 2, 1, 0),
         League(9, 3, 1, 500),
         {0, 10, R"({"soft":50})"},
         {1, 11, "not json"}});
    // The second 1:5 is the same grant, and those that cannot be paid are not kept; the rest as the game writes them.
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"1:5", "1:6", "1:7"}));
    EXPECT_EQ(OrvPlayerData::UnclaimedRewards()[1].Reward, League(6, 1, 4, 200).Reward);
    EXPECT_EQ(log.CountNotices(R"(Skipped 4 rewards that cannot be paid, by source type and id: )"
                               R"(1:8 (its "soft", 0, is not above 0); 1:9 (its "mode", 3, is none of 0, 1 and 2); )"
                               R"(0:10 (a source type that no server's reward may have: only 1, a league's prize); )"
                               R"(1:11 (its "reward" is not the JSON text of an object))"),
              1);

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

TEST_F(RewardsTest, APrizeWhoseMemberIsNotAWholeNumberOf32BitsIsSkippedByThatMember) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"soft":300,"mode":"1","rank":"2"})", R"(its "mode", "1", is not a whole number)"},
        {R"({"mode":2,"rank":true,"soft":300})", R"(its "rank", true, is not a whole number)"},
        {R"({"mode":2,"rank":1,"soft":"300"})", R"(its "soft", "300", is not a whole number)"},
        {R"({"mode":2,"rank":1,"soft":3000000000})",
         R"(its "soft", 3000000000, lies outside -2147483648 to 2147483647)"},
        {R"({"mode":2,"rank":-3000000000,"soft":300})",
         R"(its "rank", -3000000000, lies outside -2147483648 to 2147483647)"},
    };
    int sourceId = 20;
    for (const auto& [reward, reason] : cases) {
        const LoggedLines log;
        OrvRewardsController::AddRewards({{1, ++sourceId, reward}});
        EXPECT_EQ(log.CountNotices(fmt::format(
                      "Skipped 1 rewards that cannot be paid, by source type and id: 1:{} ({})", sourceId, reason)),
                  1)
            << reward;
    }
    EXPECT_TRUE(StoredIds().empty());
}

// Members that a prize lacks read as 0: mode 0 is the General board's, and no rank is told rather than "place 0".
TEST_F(RewardsTest, APrizeWithoutARankSaysWhatItWasEarnedFor) {
    OrvRewardsController::AddRewards({{1, 5, R"({"soft":101})"}});
    OrvRewardsController::NotifyRewards();
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("Title"), "GLOBAL LEAGUE OVER");
    EXPECT_EQ(TextOf("Message"), "You earned...");
}

TEST_F(RewardsTest, RewardsWhoseSumWouldNotFitStayApartAndArePaidInFull) {
    constexpr int big = 2'000'000'000;
    constexpr int lastFits = std::numeric_limits<int>::max() - big - 47; // beyond what the first one has room for
    OrvRewardsController::AddRewards(
        {League(5, 2, 1, big), League(6, 2, 1, big), League(7, 2, 1, 100), League(8, 2, 1, lastFits)});
    const std::vector<RewardData> merged = OrvRewardsController::ExtractAndMergeRewards();
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].CustomReward->Enumerate().at(0).second, big + 100);
    EXPECT_EQ(merged[1].CustomReward->Enumerate().at(0).second, big + lastFits);

    OrvRewardsController::NotifyRewards();
    for (int popup = 0; popup < 2; ++popup) {
        RunSeconds(1);
        Tap("Claim");
    }
    RunSeconds(0.5);
    EXPECT_FALSE(PopupOpen());
    EXPECT_FLOAT_EQ(Coins(), 2.0f * big + 100 + lastFits);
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

// Only what was paid is remembered: a grant dropped as unpayable is never stored, so it may come again corrected, also
// before any notification.
TEST_F(RewardsTest, AGrantDroppedAsUnpayableMayComeAgainCorrected) {
    OrvRewardsController::AddRewards({League(5, 2, 1, 0)});
    EXPECT_TRUE(StoredIds().empty());
    OrvRewardsController::AddRewards({League(5, 2, 1, 250)});
    EXPECT_EQ(StoredIds(), std::vector<std::string>{"1:5"});
    OrvRewardsController::NotifyRewards();
    RunSeconds(0.5);
    Tap("Claim");
    RunSeconds(0.5);
    EXPECT_EQ(Coins(), 250);
    OrvRewardsController::AddRewards({League(5, 2, 1, 250)});
    EXPECT_TRUE(StoredIds().empty());
}

// What a full queue has no room for is turned away before it is read: a broken grant beyond the bound counts as turned
// away like any other, and is never read to find it broken.
TEST_F(RewardsTest, WhatAFullQueueHasNoRoomForIsTurnedAwayUnread) {
    const LoggedLines log;
    std::vector<RewardDTO> grants;
    for (int sourceId = 0; sourceId < OrvRewardsController::MostWaiting; ++sourceId)
        grants.push_back(League(sourceId, 2, sourceId + 1, 1));
    grants.push_back({1, 1'000, "not json"});
    grants.push_back(League(1'001, 2, 1, 0));
    grants.push_back(League(1'002, 2, 1, 5));
    OrvRewardsController::AddRewards(grants);
    EXPECT_EQ(StoredIds().size(), size_t{OrvRewardsController::MostWaiting});
    EXPECT_EQ(log.CountNotices("Turned away 3 rewards that arrived"), 1);
    EXPECT_EQ(log.Count("cannot be paid"), 0);
}

/// Claims every stored reward as its popup would, without showing any, and gives the coins that they paid.
int ClaimAll() {
    Nav::Popup()->EmptyQueue();
    int coins = 0;
    for (const std::string& id : StoredIds()) {
        coins += OrvRewardsController::FindPending(id)->CustomReward->Enumerate().at(0).second;
        OrvRewardsController::ClaimReward(id);
    }
    return coins;
}

// A long batch fills the queue and the rest is turned away with a line. Sent again at every launch, as a server that
// cannot know what was taken may do, it pays each of its grants once, however many sendings that takes.
TEST_F(RewardsTest, ABatchSentAgainAndAgainPaysEachOfItsGrantsOnce) {
    for (const int batch : {1'001, 1'500}) {
        SCOPED_TRACE(batch);
        const LoggedLines log;
        std::vector<RewardDTO> grants;
        for (int sourceId = 0; sourceId < batch; ++sourceId)
            grants.push_back(League(batch * 10 + sourceId, 2, sourceId + 1, 1)); // each of its own rank
        std::multiset<std::string> paid;
        for (int sending = 0; sending < batch / OrvRewardsController::MostWaiting + 3; ++sending) {
            OrvRewardsController::AddRewards(grants);
            OrvRewardsController::NotifyRewards();
            const std::vector<std::string> waiting = StoredIds();
            paid.insert(waiting.begin(), waiting.end());
            ClaimAll();
        }
        EXPECT_EQ(paid.size(), size_t(batch));
        EXPECT_EQ(std::set<std::string>(paid.begin(), paid.end()).size(), paid.size()) << "one was paid twice";
        EXPECT_EQ(log.CountNotices(fmt::format("Turned away {} rewards that arrived", batch - 100)), 1);
        EXPECT_EQ(log.CountNotices(fmt::format("Turned away {} rewards that arrived", batch - 200)), 1);
    }
}

// The paid grants are kept as runs of ids, the single ids of older builds among them, and forget none: past the runs
// that are kept the two nearest are joined, whatever the ids.
TEST_F(RewardsTest, PaidGrantsAreKeptAsRunsThatForgetNone) {
    constexpr int Lowest = std::numeric_limits<int>::min();
    constexpr int Highest = std::numeric_limits<int>::max();
    OrvPlayerData::ClaimedRewards().AddRange({"1:7", "1:8", "1:3..5", "not a run", "1:9..2", "0:7"});
    PaidRewards paid = PaidRewards::Load();
    EXPECT_EQ(paid.RunCount(), 3U) << "1:3..5 and 1:7..8 of source 1, 0:7 of source 0";
    for (const auto& [sourceType, sourceId, isPaid] : std::vector<std::tuple<int, int, bool>>{
             {1, 3, true}, {1, 6, false}, {1, 8, true}, {1, 9, false}, {0, 7, true}, {0, 8, false}, {2, 7, false}})
        EXPECT_EQ(paid.Contains(sourceType, sourceId), isPaid) << sourceType << ":" << sourceId;

    // Every other id, from both ends of an int: one more run than are kept.
    PaidRewards scattered;
    std::vector<int> ids;
    for (int step = 0; step <= static_cast<int>(OrvPlayerData::RememberedClaims) / 2; ++step)
        ids.insert(ids.end(), {Lowest + 2 * step, Highest - 2 * step});
    for (const int id : ids)
        scattered.Add(1, id);
    scattered.Save();
    const PaidRewards stored = PaidRewards::Load();
    EXPECT_EQ(stored.RunCount(), OrvPlayerData::RememberedClaims);
    EXPECT_TRUE(std::ranges::all_of(ids, [&](int id) { return stored.Contains(1, id); })) << "one was forgotten";
    EXPECT_FALSE(stored.Contains(1, 0));
}

// Grants merged into a reward that waits are part of the queue, so that however many batches of one rank arrive
// before its claim, every grant that it paid is known when it comes again.
TEST_F(RewardsTest, GrantsMergedIntoAWaitingRewardFillTheQueueToo) {
    const auto batch = [](int first) {
        std::vector<RewardDTO> grants;
        for (int sourceId = first; sourceId < first + OrvRewardsController::MostWaiting; ++sourceId)
            grants.push_back(League(sourceId, 1, 3, 1));
        return grants;
    };
    for (int first = 0; first < 12 * OrvRewardsController::MostWaiting; first += OrvRewardsController::MostWaiting) {
        OrvRewardsController::AddRewards(batch(first));
        OrvRewardsController::NotifyRewards();
    }
    EXPECT_EQ(StoredIds(), std::vector<std::string>{"1:0"});
    EXPECT_EQ(ClaimAll(), OrvRewardsController::MostWaiting);
    OrvRewardsController::AddRewards(batch(0));
    EXPECT_TRUE(StoredIds().empty()) << "a grant merged into the claimed one came back";
    OrvRewardsController::AddRewards(batch(OrvRewardsController::MostWaiting));
    OrvRewardsController::NotifyRewards();
    EXPECT_EQ(ClaimAll(), OrvRewardsController::MostWaiting);
}

// The merged count belongs to the queue: a stored count that outlived it, however large, turns no grant away.
TEST_F(RewardsTest, AMergedCountWithNothingWaitingHoldsNoGrantBack) {
    for (const int count : {OrvRewardsController::MostWaiting, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(count);
        OrvPlayerData::SetMergedRewardCount(count);
        OrvRewardsController::AddRewards({League(count % 1000, 2, 1, 720)});
        EXPECT_EQ(StoredIds().size(), 1U);
        EXPECT_EQ(OrvPlayerData::MergedRewardCount(), 0);
        OrvRewardsController::NotifyRewards();
        EXPECT_EQ(ClaimAll(), 720);
    }
}

// A store that an older build filled beyond the bound keeps its oldest rewards.
TEST_F(RewardsTest, AStoreBeyondTheBoundKeepsItsOldestRewards) {
    const LoggedLines log;
    std::vector<RewardDTO> stored{{1, 1, "not json"}};
    for (int sourceId = 2; sourceId < 252; ++sourceId)
        stored.push_back(League(sourceId, 0, sourceId, 10));
    stored.push_back({1, 252, "not json"}); // beyond the bound, so turned away unread like the rest there
    OrvPlayerData::UnclaimedRewards().AddRange(stored);
    OrvRewardsController::NotifyRewards();
    const std::vector<std::string> kept = StoredIds();
    ASSERT_EQ(kept.size(), size_t{OrvRewardsController::MostWaiting});
    EXPECT_EQ(kept.front(), "1:2");
    EXPECT_EQ(kept.back(), "1:101");
    EXPECT_EQ(log.CountNotices("Turned away 151 stored rewards"), 1);
}

using ServerRewardsTest = BackendTest;

TEST_F(ServerRewardsTest, ABrokenRecordIsSkippedAndTheRestOfTheReplyKept) {
    const LoggedLines log;
    const auto record = [](int sourceId) {
        return Json::Object(
            {{"sourceType", 1}, {"sourceId", sourceId}, {"reward", R"({"mode":2,"rank":1,"soft":70})"}});
    };
    const Json wrongKind = Json::Object({{"sourceType", 1}, {"sourceId", "8"}, {"reward", "{}"}});
    std::string records = Json::Array({Json(), record(5), Json::Array({record(6)}), wrongKind, record(7)}).ToText();
    // A number beyond a double's range costs only its record, and nesting too deep only its member.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    const std::string reward = R"("reward":"{\"mode\":2,\"rank\":1,\"soft\":70}")";
    records.pop_back();
    records += R"(,{"sourceType":1,"sourceId":1e400,)" + reward + R"(},{"sourceType":1,"sourceId":9,)" + reward +
               R"(,"extra":)" + deep + "}]";
    _server.On("/leaderboard/refreshLeaderboardData", Success({{"rewards", records}}));
    Start();
    OrvLeaderboardController::Instance()->RefreshLeaderboards();
    RunSeconds(0.5);
    EXPECT_THAT(StoredIds(), ElementsAre("1:5", "1:7", "1:9"));
    EXPECT_EQ(log.Count("which is not a reward record"), 4);
}

TEST_F(ServerRewardsTest, ABadStringCostsOnlyItselfAndARewardsTextIsHeldToItsReplysBudget) {
    const LoggedLines log;
    const std::string padding = ArrayText(OrvGmHelper::MostReplyValues);
    // The second record has a name cut within a surrogate pair, and a byte of Latin-1 in its reward's text; the third
    // a reward whose text holds more than the reply may.
    const std::string records =
        R"([{"sourceType":1,"sourceId":5,"reward":"{\"mode\":2,\"rank\":1,\"soft\":720}"},)"
        R"({"sourceType":1,"sourceId":6,"by":"Ann\ud83d","reward":"{\"mode\":0,\"rank\":2,\"soft\":720,)"
        R"(\"note\":\"Ren@\"}"},)"
        R"({"sourceType":1,"sourceId":7,"reward":"{\"mode\":1,\"rank\":3,\"soft\":720,\"padding\":)" +
        padding + R"(}"}])";
    Reply reply = Success();
    reply.Body.pop_back();
    reply.Body += R"(,"rewards":)" + Json(records).ToText() + "}";
    // As the server sends it: the writer would have put U+FFFD in its place.
    reply.Body.replace(reply.Body.find("Ren@"), 4, "Ren\xe9");
    _server.On("/leaderboard/refreshLeaderboardData", reply);
    Start();
    OrvLeaderboardController::Instance()->RefreshLeaderboards();
    RunSeconds(0.5);
    EXPECT_THAT(StoredIds(), ElementsAre("1:5", "1:6"));
    EXPECT_EQ(log.Count("Skipped 1 rewards that cannot be paid"), 1);

    _server.On("/leaderboard/refreshLeaderboardData", Success({{"rewards", "[" + padding + "]"}}));
    OrvLeaderboardController::Instance()->RefreshLeaderboards();
    RunSeconds(0.5);
    EXPECT_EQ(log.CountNotices("The rewards cannot be read"), 1) << "a whole batch is lost";
}

TEST_F(ServerRewardsTest, RewardsAndBoardsThatAreNotSentAsTextAddNothingAndSaySo) {
    const LoggedLines log;
    const Json records = Json::Array(
        {Json::Object({{"sourceType", 1}, {"sourceId", 5}, {"reward", R"({"mode":2,"rank":1,"soft":720})"}})});
    Start({{"rewards", records}, {"leaderboards", Json::Array({BoardRecord(9, 2)})}});
    _server.On("/leaderboard/refreshLeaderboardData", Success({{"rewards", records}}));
    OrvLeaderboardController::Instance()->RefreshLeaderboards();
    RunSeconds(0.5);
    EXPECT_TRUE(StoredIds().empty());
    EXPECT_TRUE(OrvPlayerData::LeagueIds().Items().empty());
    EXPECT_EQ(log.CountNotices("The rewards are not read: they are an array, not JSON text"), 2) << "one a reply";
    EXPECT_EQ(log.Count(R"(The handshake's leaderboards cannot be read. Its "leaderboards" is not JSON text.)"), 1);
}

// Both the rewards and the leagues take the handshake's reply; its rewards are judged once.
TEST_F(ServerRewardsTest, AHandshakesRewardThatCannotBePaidIsToldOnce) {
    const LoggedLines log;
    Start({{"rewards", R"([{"sourceType":1,"sourceId":8,"reward":"{\"mode\":2,\"rank\":1,\"soft\":0}"}])"}});
    RunSeconds(0.5);
    EXPECT_EQ(log.Count("Skipped 1 rewards that cannot be paid"), 1);
}

TEST_F(ServerRewardsTest, ARefreshReplyIsReadOnceWithinItsOneBudget) {
    // Its reward's text and its boards each hold 60 % of what a reply may: whichever is read second is lost.
    const std::string padding = ArrayText(OrvGmHelper::MostReplyValues * 3 / 5);
    const std::string reward = R"({"mode":2,"rank":1,"soft":720,"padding":)" + padding + "}";
    const std::string records = R"([{"sourceType":1,"sourceId":5,"reward":)" + Json(reward).ToText() + "}]";
    Start();
    _server.On("/leaderboard/refreshLeaderboardData",
               Success({{"rewards", records}, {"leaderboards", "[" + padding + "]"}}));
    std::optional<bool> boardsRead;
    CoroutineController::StartCoroutine(OrvGm::Leaderboard().RefreshLeaderboardData(
        [&](const OrvGmLeaderboard::Answer<LeaderboardDTO>& boards) { boardsRead = boards.has_value(); }, {}));
    RunSeconds(0.5);
    const bool read = Held(boardsRead);
    EXPECT_NE(read, StoredIds().size() == 1) << "the boards read " << read;
}

TEST(RewardRecordTest, AWireRecordsRewardIsBuiltFromItsOneReading) {
    const Json reply = Held(
        OrvGmHelper::ParseReply(R"([{"sourceType":1,"sourceId":5,"reward":"{\"mode\":2,\"rank\":1,\"soft\":720}"}])"));
    RewardDTO record = Held(RewardDTO::FromWire(reply[0]));
    ASSERT_TRUE(record.Content);
    // What the text says once it has been read no longer counts; a stored record has only its text.
    record.Reward = R"({"mode":2,"rank":1,"soft":5})";
    const auto mapper = OrvTypeMapper::GetMapper<RewardDTO, RewardData>();
    EXPECT_EQ(mapper->Map(record).CustomReward->Enumerate(), (std::vector<std::pair<std::string, int>>{{"soft", 720}}));
    record.Content.reset();
    EXPECT_EQ(mapper->Map(record).CustomReward->Enumerate(), (std::vector<std::pair<std::string, int>>{{"soft", 5}}));
}

} // namespace
