/*
 * Tests the leaderboard controller against a scripted backend: the prize for each rank, the rows
 * it hands to the panels, the points it sends after a match, and the level below which the leagues
 * are shut. StartInLeague brings the controller up with one board on which the player is third,
 * and has to run before the instance is used; the prize rule is static and needs none of it. RowOf
 * reads back what the controller shows, DeltasSent what the server received.
 */
#include "leagues/LeaderboardController.h"

#include "backend/OrvGm.h"
#include "data/PlayerData.h"
#include "match/GameBaseController.h"
#include "match/MatchController.h"
#include "match/MatchStatistics.h"
#include "screens/panels/GameOverPanel.h"
#include "support/BackendTest.h"

#include <limits>
#include <numeric>

using namespace Engine;
using namespace Orvanta;
using Game::LeaderboardController;
using testing::ElementsAre;

namespace {

constexpr const char* RankingPath = "/leaderboard/getRankingList";
constexpr const char* IncreasePath = "/leaderboard/increaseScore";
// Shared by the handshake, the rankings and RowOf, which must all speak of the same board.
constexpr int LeagueId = 9;

class LeagueControllerTest : public BackendTest {
protected:
    static Json Row(std::int64_t playerId, int rank, int score, const char* data = R"({"playerName":"A"})") {
        return Json::Object({{"playerId", playerId}, {"rank", rank}, {"score", score}, {"playerData", data}});
    }

    /// Two rivals above the player, or the player on top.
    static Json Ranking(bool playerOnTop) {
        // The one row with an outfit and upgrades: item 7 comes back as the uniform and `h` as
        // strength level 3, while the hat, which is not given, stays 0.
        const char* rival = R"({"playerName":"Rival","region":"BR","items":[{"type":1,"id":7}],"upg":{"h":3}})";
        Json rows = playerOnTop ? Json::Array({Row(PlayerId, 1, 20), Row(1, 2, 10, rival), Row(2, 3, 5)})
                                : Json::Array({Row(1, 1, 10, rival), Row(2, 2, 5), Row(PlayerId, 3, 4)});
        return Json::Object({{"leaderboardId", LeagueId}, {"players", rows}});
    }

    void StartInLeague() {
        Game::PlayerData::Instance().SetLevel(5);
        // Milliseconds since the Unix epoch; the board ends 3'600'000 ms, one hour, later, well
        // after any test here.
        const auto now = static_cast<std::int64_t>((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds());
        const Json board = Json::Object({{"id", LeagueId},
                                         {"expiresOn", now + 3'600'000},
                                         {"level", 2},
                                         {"mode", 2},
                                         {"totalReward", R"({"soft":1000})"},
                                         {"rewardedPlayerCount", 10}});
        _server.On(RankingPath, Reply::Ok(Json::Array({Ranking(false)}).ToText()));
        _server.On("/tracker/initialize", Handshake({{"leaderboards", Json::Array({board}).ToText()}}));
        Scene::Build("Application", nullptr, [](SceneObject& object) {
            object.Add<GameBaseController>();
            object.Add<LeaderboardController>();
        });
        // The boards come with the handshake, so the controller is initialized only after it is
        // done; the short run that follows leaves time for the ranking to arrive.
        ASSERT_TRUE(RunUntil(GameBaseController::IsInitialized));
        Leagues().Initialize();
        RunSeconds(0.2);
    }

    static LeaderboardController& Leagues() { return *LeaderboardController::Instance(); }

    // Returns a copy, as `params` ends with the call. A missing board, a missing row or a row of
    // another type throws, which fails the test instead of giving back an empty row.
    static Game::LeagueEntryData RowOf(std::int64_t playerId) {
        const LeaderboardParams params = Leagues().GetLeaderboardPanelParams({LeagueId}).at(0);
        for (const auto& row : params.LeaderboardEntryData) {
            if (row->PlayerId == playerId)
                return dynamic_cast<const Game::LeagueEntryData&>(*row);
        }
        throw std::runtime_error("No such row");
    }

    // The values are kept as text, just as the request carried them.
    std::vector<std::string> DeltasSent() const {
        std::vector<std::string> deltas;
        for (const ScriptedServer::Request& request : _server.Requests(IncreasePath))
            deltas.push_back(request.Field("deltaScore"));
        return deltas;
    }
};

// The examples of docs/backend.md, which a server pays by.
TEST_F(LeagueControllerTest, PrizesFallWithTheRankAndShareThePool) {
    // Takes the count before the pool, while RankPrize takes the pool first. `ranks` may exceed
    // `count` to show what comes after the last prize.
    const auto prizes = [](int count, int pool, int ranks) {
        std::vector<int> all;
        for (int rank = 1; rank <= ranks; ++rank)
            all.push_back(LeaderboardController::RankPrize(pool, count, static_cast<std::uint32_t>(rank)));
        return all;
    };
    // The ten prizes are multiples of ten and add up to exactly 1000; rank 11 is past the rewarded
    // ones and gets 0.
    EXPECT_THAT(prizes(10, 1000, 11), ElementsAre(190, 140, 120, 100, 90, 80, 80, 70, 70, 60, 0));
    const std::vector<int> forty = prizes(40, 100000, 41);
    EXPECT_THAT(std::vector(forty.begin(), forty.begin() + 3), ElementsAre(10450, 7490, 5980));
    EXPECT_EQ(forty.back(), 0);
    EXPECT_EQ(std::accumulate(forty.begin(), forty.end(), 0), 100000);
    EXPECT_THAT(prizes(30, 6000, 7), ElementsAre(700, 500, 400, 340, 300, 270, 250));
    // No rewarded players, or a rank of 0, gives no prize: ranks count from 1.
    EXPECT_EQ(prizes(0, 1000, 1), std::vector{0});
    EXPECT_EQ(LeaderboardController::RankPrize(1000, 10, 0), 0);
    // The flat part's harmonic number is summed in double precision; in single precision this prize reads 16290.
    EXPECT_EQ(prizes(39, 1'000'000, 24).back(), 16300);
    // One winner takes the whole pool, which rounds past the largest int.
    EXPECT_EQ(prizes(1, std::numeric_limits<int>::max(), 1), std::vector{2'147'483'640});
    // The nearest ten to the largest int is 2'147'483'650, which does not fit, so the last ten
    // that does is expected; the negative pool mirrors it.
    EXPECT_EQ(prizes(1, std::numeric_limits<int>::min(), 1), std::vector{-2'147'483'640});
    // Counts, ranks and pools at the ends of what a board may say: 12n² is past 64 bits, r + 23 past an int.
    constexpr int most = std::numeric_limits<int>::max();
    // Unsigned, so that `lastRank + 1` below is a valid rank just past the count and does not
    // overflow.
    constexpr auto lastRank = static_cast<std::uint32_t>(most);
    EXPECT_EQ(LeaderboardController::RankPrize(most, most, 1), 31'219'660);
    EXPECT_EQ(LeaderboardController::RankPrize(most, most, 2), 21'426'760);
    EXPECT_EQ(LeaderboardController::RankPrize(most, most, lastRank), 0);
    EXPECT_EQ(LeaderboardController::RankPrize(std::numeric_limits<int>::min(), most, 1), -31'219'660);
    // For this count 12n² is 9.72e18, above the signed 64-bit limit of about 9.22e18 but below the
    // unsigned one of about 18.4e18.
    EXPECT_EQ(LeaderboardController::RankPrize(most, 900'000'000, 1), 32'578'170);
    EXPECT_EQ(LeaderboardController::RankPrize(6000, 900'000'000, 1), 90);
    EXPECT_EQ(LeaderboardController::RankPrize(most, most, lastRank + 1), 0);
    // Where 12n² no longer fits 32 bits the prizes still fall with the rank and share the pool.
    const std::vector<int> many = prizes(20'000, 20'000'000, 20'000);
    // 12 times 20'000² is 4.8e9, against a 32-bit limit of about 4.29e9. Neighbours may be equal,
    // which this order allows.
    EXPECT_TRUE(std::ranges::is_sorted(many, std::greater()));
    // Rounding to tens moves a prize by 5 at most, so 20'000 of them can be off by 100'000
    // together.
    EXPECT_NEAR(std::accumulate(many.begin(), many.end(), 0), 20'000'000, 20'000 * 5);

    // Needed only from here on, as GetReward is called on the instance.
    StartInLeague();
    Leaderboard board;
    board.Data.RewardedPlayerCount = 10;
    board.Data.TotalReward.Soft = 1000;
    EXPECT_EQ(Leagues().GetReward(board, 1), 190) << "the board shows the rule";
}

TEST_F(LeagueControllerTest, RowsShowTheirOutfitAndTheOwnRowWhatIsWornNow) {
    StartInLeague();
    Game::PlayerData& player = Game::PlayerData::Instance();
    // Changed after the ranking has arrived, whose own row says "A" and names no uniform; the new
    // values can therefore come only from the player's data.
    player.SetCurrentUniform(4);
    player.SetPlayerName("Me");

    const Game::LeagueEntryData rival = RowOf(1);
    EXPECT_EQ(
        std::tuple(rival.PlayerName, rival.UniformId, rival.HatId, rival.Upgrades.StrengthLevel, rival.RankReward),
        std::tuple("Rival", 7, 0, 3, 190.0f));
    // Rank 3 of ten earns 120 of the pool of 1000, and level 5 is the one StartInLeague sets.
    const Game::LeagueEntryData own = RowOf(PlayerId);
    EXPECT_EQ(std::tuple(own.PlayerName, own.UniformId, own.PlayerLevel, own.RankReward),
              std::tuple("Me", 4, 5, 120.0f));
}

TEST_F(LeagueControllerTest, AMatchAndItsMultipliedRewardSendPointsAndAClimbIsSeen) {
    StartInLeague();
    ASSERT_TRUE(Leagues().LeaderboardEnabled());
    // The answer to the points puts the player first and gives 3 as the rank before, so the
    // previous index is 2.
    _server.On(IncreasePath, Reply::Ok(Json::Array({Ranking(true).Set("previousRank", 3)}).ToText()));

    Game::MatchStatistics statistics;
    statistics.LeagueScore = 3;
    Game::MatchController::MatchEnded.Raise(statistics);
    RunSeconds(0.3);
    EXPECT_EQ(Leagues().PreviousLeagueIndex(), 2);
    EXPECT_TRUE(Leagues().IsPlayerRankIncreased());

    // The match has already sent its 3 points, so the first raise adds 6 for a total of 9, three
    // times the score. The second differs only in its last argument, 1, and sends nothing.
    Game::GameOverPanel::RewardMultiplied.Raise(30.0f, 3, 3);
    Game::GameOverPanel::RewardMultiplied.Raise(30.0f, 3, 1);
    RunSeconds(0.3);
    EXPECT_THAT(DeltasSent(), ElementsAre("3", "6"));

    // After Dispose a further match must send nothing, so the count stays at the two requests from
    // before.
    Leagues().Dispose();
    Game::MatchController::MatchEnded.Raise(statistics);
    RunSeconds(0.3);
    EXPECT_EQ(DeltasSent().size(), 2u);
}

TEST_F(LeagueControllerTest, BelowTheLevelTheLeaguesAreShut) {
    StartInLeague();
    // Lowered after the start at level 5, at which the leagues are open: both answers follow the
    // level at the time of the call.
    Game::PlayerData::Instance().SetLevel(3);
    EXPECT_FALSE(Leagues().LevelRequirementMet());
    EXPECT_FALSE(Leagues().LeaderboardEnabled());
}

} // namespace
