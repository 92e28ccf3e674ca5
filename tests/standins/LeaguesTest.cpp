#include "standins/backend/Leagues.h"

#include "leagues/LeaderboardController.h"

#include "support/EngineTest.h"
#include "support/Held.h"
#include "support/TemporaryFolder.h"

#include <filesystem>
#include <set>
#include <utility>

using namespace Engine;
using namespace StandIns;

namespace {

class LocalLeaguesTest : public EngineTest {
protected:
    /// Every request meets a new server, so all that it knows must have been stored.
    Leagues Server() const { return {_profile.Path(), 1, &Game::LeaderboardController::RankPrize}; }

    static Json Inner(const Json& text) { return Held(Json::Parse(text.AsString().value_or("null"))); }

    /// Gives the rewards.
    Json Visit() {
        const Json reply = Server().Visit({{{"lbPlayerData", R"({"playerName":"ME","playerLevel":4})"}}, _now}, "FI");
        const Json boards = Inner(reply["leaderboards"]);
        _league = boards[2];
        for (const Json& board : boards.Items())
            _ids.insert(Held(board["id"].AsInt()));
        return Inner(reply["rewards"]);
    }

    BackendRequest ForLeague(int delta = 0) const {
        return {{{"leaderboards", _league["id"].ToText()}, {"deltaScore", std::to_string(delta)}}, _now};
    }

    Json Increase(int delta) const { return Inner(Server().IncreaseScore(ForLeague(delta)).Body)[0]; }
    Json Rows() const { return Inner(Server().GetRankingList(ForLeague()).Body)[0]["players"]; }

    Json OwnRow() const {
        for (const Json& row : Rows().Items()) {
            if (row["playerId"] == Json(LocalPlayerId))
                return row;
        }
        return {};
    }
    int OwnRank() const { return Held(OwnRow()["rank"].AsInt()); }

    std::filesystem::path File() const { return _profile.Path() / "backend-leagues.json"; }

    TemporaryFolder _profile;
    DateTime _now = DateTime::UtcNow();
    Json _league;
    std::set<int> _ids; ///< Of every board that a visit has shown.
};

TEST_F(LocalLeaguesTest, WinsClimbAndRivalsCatchUpWithTime) {
    Visit();
    EXPECT_EQ(OwnRank(), 30);
    EXPECT_EQ(Increase(6)["previousRank"], Json(30));
    const int rankAfterWins = OwnRank();
    EXPECT_LT(rankAfterWins, 30);

    std::set<std::string> names;
    for (const Json& row : Rows().Items())
        names.insert(Held(Inner(row["playerData"])["playerName"].AsString()));
    EXPECT_EQ(names.size(), 30u);

    _now = _now + TimeSpan::FromHours(23);
    EXPECT_GT(OwnRank(), rankAfterWins);
}

TEST_F(LocalLeaguesTest, ASeasonsEndPaysOncePromotesTheBestAndRelegatesTheLast) {
    EXPECT_TRUE(Visit().IsNull());
    Increase(1000);
    _now = _now + TimeSpan::FromHours(25);
    EXPECT_EQ(Server().IncreaseScore(ForLeague(3)).Status, 400);

    const Json rewards = Visit();
    ASSERT_EQ(rewards.Size(), 1);
    // What the board showed beside the first of 30 who share 6,000 coins.
    EXPECT_EQ(Inner(rewards[0]["reward"]), Json::Object({{"mode", 2}, {"rank", 1}, {"soft", 700}}));
    EXPECT_EQ(_league["level"], Json(2));
    EXPECT_TRUE(Visit().IsNull());

    _now = _now + TimeSpan::FromHours(25);
    EXPECT_NE(Visit()[0]["sourceId"], rewards[0]["sourceId"]);
    EXPECT_EQ(_league["level"], Json(1));
}

// A server that cannot keep an increase must not take it: refused, it is sent again, and counted once when it is kept.
TEST_F(LocalLeaguesTest, AnIncreaseThatCannotBeKeptIsRefusedAndCountedOnceWhenSentAgain) {
    Visit();
    Leagues server = Server();
    std::filesystem::remove(File());
    std::filesystem::create_directories(File() / "inner");
    EXPECT_EQ(server.IncreaseScore(ForLeague(6)).Status, 503);
    std::filesystem::remove_all(File());
    EXPECT_EQ(server.IncreaseScore(ForLeague(6)).Status, 200);
    EXPECT_EQ(OwnRow()["score"], Json(6));
}

TEST_F(LocalLeaguesTest, AnIncreasePostedAgainCountsOnceAndOneWithoutAnIdEachTime) {
    Visit();
    BackendRequest request = ForLeague(3);
    for (const char* id : {"1893639845000-1", "1893639845000-1", "1893639845000-2", ""}) {
        request.Fields["increaseId"] = id;
        ASSERT_EQ(Server().IncreaseScore(request).Status, 200);
    }
    request.Fields.erase("increaseId");
    Server().IncreaseScore(request);
    EXPECT_EQ(OwnRow()["score"], Json(12));
}

// The game knows the prizes that it paid by their seasons' ids, so a file lost after a season has paid brings back
// none of the ids that it gave.
TEST_F(LocalLeaguesTest, ASeasonBegunAfterTheFileWasLostHasAnIdOfItsOwn) {
    Visit();
    Increase(1000);
    _now = _now + TimeSpan::FromHours(25);
    ASSERT_EQ(Visit().Size(), 1);
    const std::set<int> before = std::exchange(_ids, {});
    std::filesystem::remove(File());
    Visit();
    ASSERT_EQ(_ids.size(), 3U);
    for (const int id : _ids)
        EXPECT_FALSE(before.contains(id)) << id;
}

TEST_F(LocalLeaguesTest, EachBoardEndsAfterItsOwnDaysAndOnlyTheRewardedRanksArePaid) {
    /// The boards' ids, and the modes of the boards that paid the player.
    const auto visitAfterHours = [this](int hours) {
        const Json reply = Server().Visit({{}, _now + TimeSpan::FromHours(hours)}, "FI");
        std::vector<Json> ids;
        for (const Json& board : Inner(reply["leaderboards"]).Items())
            ids.push_back(board["id"]);
        std::vector<int> paid;
        for (const Json& reward : Inner(reply["rewards"].IsNull() ? Json("[]") : reply["rewards"]).Items())
            paid.push_back(Inner(reward["reward"])["mode"].AsInt().value());
        return std::pair(ids, paid);
    };
    const auto [start, none] = visitAfterHours(0);
    EXPECT_TRUE(none.empty());

    // The player never scores: last of 30 in the league, which pays all, but outside the others' prizes.
    const std::tuple<int, std::array<bool, 3>> visits[] = {
        {25, {false, false, true}}, {73, {false, true, true}}, {169, {true, true, true}}};
    for (const auto& [hours, renewed] : visits) {
        const auto [ids, paid] = visitAfterHours(hours);
        for (size_t mode = 0; mode < 3; ++mode)
            EXPECT_EQ(ids.at(mode) != start.at(mode), renewed.at(mode)) << hours << " h, mode " << mode;
        EXPECT_EQ(paid, std::vector<int>{2}) << hours << " h";
    }
}

} // namespace
