/*
 * Checks how opponents are made: invented near the player's level, dressed in the regional pack
 * for one special match, or drawn from a leaderboard ranking. The factory is not handed a
 * NameController, so the tests set one up with UseNames before they ask for a team. Because teams
 * are random, the tests either collect many draws into a set or arrange the data so that one
 * outcome is possible.
 */
#include "match/teams/TeamDataFactory.h"

#include "data/PlayerData.h"
#include "engine/core/Assets.h"
#include "match/flow/LevelProgress.h"
#include "match/teams/NameController.h"
#include "support/EngineTest.h"
#include "support/RemoteSettings.h"
#include "support/SmallCatalogue.h"

using namespace Engine;
using namespace Game;
using testing::ElementsAre;

namespace {

class TeamDataFactoryTest : public EngineTest, protected SmallCatalogue {
protected:
    static NameController& UseNames(const std::string& text) {
        return Scene::Build("Names", nullptr,
                            [&](SceneObject& root) { root.Add<NameController>().BotNameDatabaseText = text; })
            .Require<NameController>();
    }

    /// Ids 101 and up, with the player, whose id is 0 before a handshake, in that row.
    static TeamDataFactory::Ranking RankingOf(int count, int playersRow) {
        // A playersRow outside the rows, such as -1, gives a ranking without the player.
        TeamDataFactory::Ranking ranking;
        for (int row = 0; row < count; ++row)
            ranking.push_back({.PlayerId = row == playersRow ? 0 : 101 + row, .Items = {{0, 2}}});
        return ranking;
    }

    // With at most ten candidates, 200 even draws leave practically no chance of missing one, so
    // the set can be compared exactly.
    static std::set<int> RanksDrawnFrom(const TeamDataFactory::Ranking& ranking) {
        std::set<int> ranks;
        for (int i = 0; i < 200; ++i)
            ranks.insert(TeamDataFactory::GetRandomTeamNearPlayer(ranking).Rank);
        return ranks;
    }

    PlayerData& _player = PlayerData::Instance();
};

TEST_F(TeamDataFactoryTest, EveryNationalityHasNames) {
    const NameController& names = UseNames(Assets::ReadText("names/bots.txt"));
    // "Player" is the answer for a nationality without names, so getting it here means that the
    // file lacks a block.
    for (int i = 0; i < NationalityCount; ++i)
        EXPECT_NE(names.GetRandomPlayerName(static_cast<Nationality>(i)), "Player") << i;
}

TEST_F(TeamDataFactoryTest, AMalformedBlockEndsTheNamesButKeepsThoseBefore) {
    // A block is a nationality, a count and that many names; blank lines and both kinds of line
    // ending are accepted. "many" is not a count, so reading stops there and Spain gets no names
    // either.
    const NameController& names = UseNames("Thailand\r\n1\r\n\r\nDao\nJapan\nmany\nSpain\n3\nIker\n");
    EXPECT_EQ(names.GetRandomPlayerName(Nationality::Thailand), "Dao");
    EXPECT_EQ(names.GetRandomPlayerName(Nationality::Japan), "Player");
    EXPECT_EQ(names.GetRandomPlayerName(Nationality::Spain), "Player");
}

TEST_F(TeamDataFactoryTest, AnInventedOpponentIsNearThePlayersLevel) {
    UseNames("SaudiArabia\n1\nNoura\n");
    _player.SetLevel(3);
    std::set<int> levels;
    for (int i = 0; i < 100; ++i)
        levels.insert(TeamDataFactory::GetRandomTeamData().Level);
    // Levels reach two either side of the player's 3.
    EXPECT_THAT(levels, ElementsAre(1, 2, 3, 4, 5));
    const TeamData team = TeamDataFactory::GetRandomTeamData();
    // Only one nationality has names, so the draw is certain. The name comes out in capitals.
    EXPECT_EQ(team.Name + team.Nationality, "NOURAAE");
}

TEST_F(TeamDataFactoryTest, TheMatchThatOpensTheLeaguesShowsOffTheRegionalPack) {
    UseNames(Assets::ReadText("names/bots.txt"));
    Shop.Initialize();
    LevelProgress::SetRequiredWinThresholds("1:3");
    _player.SetLevel(3);
    // With three wins needed, two wins at level 3 mean that the next win raises the level.
    _player.SetWinCountAtCurrentLevel(2);
    // "NaN" matches no regional pack, so the pack for the rest of the world is worn.
    for (const auto& [region, id] : {std::pair{"NaN", WorldId}, {"BR", BrazilId}}) {
        _player.SetPlayerRegion(region);
        const TeamData team = TeamDataFactory::GetRandomTeamData();
        EXPECT_TRUE(team.UniformData == Uniform(id) && team.HatData == Hat(id)) << region;
    }
    EXPECT_EQ(TeamDataFactory::GetRandomTeamData().Nationality, "BR");

    UseRemoteSettings(R"({"psEquipmentGroup":7})");
    EXPECT_TRUE(TeamDataFactory::GetRandomTeamData().UniformData);
}

TEST_F(TeamDataFactoryTest, LeagueOpponentsComeFromAroundThePlayer) {
    UseNames("");
    _player.SetLastMatchedPlayerId(112);
    // Ranks count from 1. The player in row 10 has rank 11 and the last opponent, id 112 in row
    // 11, has rank 12; both are left out of 5 to 16.
    EXPECT_THAT(RanksDrawnFrom(RankingOf(20, 10)), ElementsAre(5, 6, 7, 8, 9, 10, 13, 14, 15, 16));
    EXPECT_THAT(RanksDrawnFrom(RankingOf(6, -1)), ElementsAre(1, 2, 3, 4, 5));
    // Five rows are too few to draw from. Rank 0 belongs to no row, so the team was invented.
    EXPECT_THAT(RanksDrawnFrom(RankingOf(5, 0)), ElementsAre(0));
    EXPECT_THAT(RanksDrawnFrom({}), ElementsAre(0));

    const TeamData team = TeamDataFactory::GetRandomTeamInRange(RankingOf(20, 10), 3, 4);
    // The row lists only a hat, so the uniform has to be filled in.
    EXPECT_TRUE(team.IsLeaderboardPlayer && team.UniformData && team.HatData == Hat(2));
    // The end of the range is exclusive: rows 10 and 11 hold just the player and the last
    // opponent, which leaves nobody to draw.
    EXPECT_FALSE(TeamDataFactory::GetRandomTeamInRange(RankingOf(20, 10), 10, 12).IsLeaderboardPlayer);
}

} // namespace
