/*
 * Plays bots in a running match and checks what they decide and what comes of it. The fixture
 * starts the match and benches the bots; a test then places the human and the ball and calls Play
 * for the bots it needs. Conditions are mostly awaited with a time limit, because the moment at
 * which a bot acts is not fixed. Goals and the end of the match are in some tests reported
 * straight to the characters, which spares playing up to them.
 */
#include "characters/botai/AIContext.h"
#include "characters/botai/AIController.h"
#include "characters/input/PlayerController.h"
#include "data/PlayerData.h"
#include "engine/physics/Rigidbody.h"
#include "match/difficulty/BotBehaviourConfig.h"
#include "support/MatchTest.h"
#include "support/RemoteSettings.h"

namespace {

using namespace Engine;
using namespace Game;

/// Places in a team.
constexpr int Forward = 1;
constexpr int Defender = 3;

class BotsTest : public MatchTest {
protected:
    BotsTest() {
        StartMatch();
        BenchBots();
    }

    // The ball is laid 0.9 in front of the character along its facing and picked up by the
    // character itself within 0.2 s, so place and turn the character first. The ASSERT leaves only
    // this helper: after a failure the calling test still runs on.
    void GiveBall(CharacterBehaviour& character) {
        PlaceBall(character.Owner().Position() + character.Owner().Forward() * 0.9f);
        ASSERT_TRUE(RunUntil([&] { return character.HasBall(); }, 0.2));
    }

    // Follows the pointer unchecked, so it is only for characters that the AI controller has a
    // context for.
    static AIContext& Context(const CharacterBehaviour& bot) { return *Match().AiController().GetContext(bot); }
};

// The human waits far off at (18, 30), while the ball lies about 16 from the bot. Checking the
// reason tells a shot from a ball that crossed the line in some other way.
TEST_F(BotsTest, AForwardFetchesTheBallAndScores) {
    Place(Human(), {18, 0, 30}, Math::Forward);
    PlaceBall({5, 0, -8});
    Play(Away(Forward), {-3, 0, 6}, Math::Forward);
    ASSERT_TRUE(RunUntil([] { return Plan(Away(Forward)) == "Dribble"; }, 4));
    ASSERT_TRUE(RunUntil([] { return Match().State == GameState::Goal; }, 7));
    EXPECT_EQ(Ball().GoalReason, GoalReason::Shoot);
    RunFrames(2);
    EXPECT_EQ(Plan(Away(Forward)), "EnjoyGoal");
}

TEST_F(BotsTest, AStandingDefenderPassesToTheHumanAhead) {
    CharacterBehaviour& defender = Home(Defender);
    Play(defender, defender.InitialPosition->Position(), Math::Forward);
    Place(Human(), defender.Owner().Position() + Vec3(12, 0, 20), Math::Forward);
    PlaceBall({0, 0, 30});
    RunSeconds(0.5);
    EXPECT_EQ(Plan(defender), "HoldPosition");
    GiveBall(defender);
    ASSERT_TRUE(RunUntil([&] { return !defender.HasBall(); }, 3));
    RunFrames(2);
    const Vec3 toHuman = Human().Owner().Position() - defender.Owner().Position();
    // The human stands 12 aside and 20 ahead, about 31 degrees off the defender's facing, so a
    // ball kicked straight ahead would miss the 15 degree limit. Height is dropped from the
    // velocity, so a lofted pass counts as well.
    EXPECT_LT(Math::Angle(Math::Flat(Ball().PhysicsBody()->Velocity()), toHuman), 15);
}

TEST_F(BotsTest, AChargedChaserSlidesIntoTheCarrierAndRunsOn) {
    CharacterBehaviour& bot = Away(Forward);
    // Set to 100 so that the slide does not hang on a lucky draw within the 4 s limit.
    Context(bot).Config->BotStats.SlidingProbability = 100;
    Place(Human(), {0, 0, -10}, Math::Forward);
    GiveBall(Human());
    Play(bot, {0, 0, 12}, -Math::Forward);
    // Three stages, each awaited after the last: the slide, the human's loss of the ball, and the
    // bot back on its feet and running.
    ASSERT_TRUE(RunUntil([&] { return bot.State() == CharacterStates::Sliding; }, 4));
    EXPECT_TRUE(RunUntil([] { return !Human().HasBall(); }, 0.5));
    EXPECT_TRUE(RunUntil([&] { return IsRunning(bot.State()); }, 1.5));
}

// While the mate calls for a pass its snapping angle is a full 360 degrees. Once it is the human's
// character it has no plan, and the angle from its stats is back.
TEST_F(BotsTest, ATeammateCallsForTheBallAndTakesOverAsTheHumansCharacter) {
    UseRemoteSettings(R"({"characterSwitchEnabled": true})");
    CharacterBehaviour& mate = Home(Forward);
    GiveBall(Human());
    Play(mate, {8, 0, 10}, Math::Forward);
    RunFrames(5);
    EXPECT_EQ(Plan(mate), "CallForPass");
    EXPECT_EQ(mate.SnappingAngle, 360);

    // The human still has the ball from above, so it is let go before being laid at the mate's
    // feet.
    Match().ReleaseBallFromAll();
    GiveBall(mate);
    RunFrames(5);
    EXPECT_EQ(Match().PlayerController().GetPlayer(), &mate);
    EXPECT_EQ(Plan(mate), "None");
    EXPECT_EQ(mate.SnappingAngle, mate.Stats().SnappingAngle);
    // The roles have swapped: the character at place 0 is now the one calling.
    EXPECT_EQ(Plan(Home(0)), "CallForPass");
}

TEST_F(BotsTest, AMarkerRunsToTheScorerAfterAGoal) {
    CharacterBehaviour& marker = Away(Forward);
    Place(Away(0), {10, 0, 0}, -Math::Forward);
    GiveBall(Away(0));
    Place(Human(), {0, 0, 5}, Math::Forward);
    Play(marker, {0, 0, 15}, -Math::Forward);
    RunFrames(10);
    EXPECT_EQ(Plan(marker), "Attack");
    EXPECT_EQ(Context(marker).MarkedPlayer, &Human());

    // Reported to the marker directly, without a shot. It must drop the human it was marking and
    // take the scorer as its new mark.
    marker.OnGoal(Side::Away, &Away(0));
    RunFrames(2);
    EXPECT_EQ(Plan(marker), "EnjoyGoal");
    EXPECT_EQ(Context(marker).MarkedPlayer, &Away(0));
}

TEST_F(BotsTest, AtTheEndLosersStopAndWinnersRunAboutUntilKnockedOver) {
    CharacterBehaviour& winner = Home(Forward);
    CharacterBehaviour& loser = Away(Forward);
    Play(winner, {0, 0, 0}, Math::Forward);
    Play(loser, {15, 0, 35}, -Math::Forward);
    RunSeconds(0.5);
    MatchStatistics result;
    // One goal for the home side is enough to make its forward the winner and the away forward the
    // loser.
    result.HomeTeamScore = 1;
    winner.OnMatchEnded(result);
    loser.OnMatchEnded(result);
    RunSeconds(0.6);
    EXPECT_EQ(loser.State(), CharacterStates::Idle);
    EXPECT_EQ(Plan(winner), "RandomRun");
    EXPECT_GT(winner.Speed, 3);

    // The celebration must survive a tackle: the winner is still down after 0.5 s and has to be
    // running again within 4 s more.
    winner.HandleTackle(false);
    RunSeconds(0.5);
    EXPECT_EQ(winner.State(), CharacterStates::Tackled);
    EXPECT_TRUE(RunUntil([&] { return IsRunning(winner.State()); }, 4));
}

TEST_F(BotsTest, AWinnerStillOnTheBallAtTheEndIsClearedAwayWithoutAShot) {
    CharacterBehaviour& winner = Home(Forward);
    Play(winner, {0, 0, 0}, Math::Forward);
    GiveBall(winner);
    MatchStatistics result;
    result.HomeTeamScore = 1;
    winner.OnMatchEnded(result);
    ASSERT_TRUE(RunUntil([&] { return Plan(winner) == "RandomRun"; }, 1));
    ASSERT_TRUE(winner.HasBall());

    int shots = 0;
    // Subscribed only now, so the count covers just what the new match's start sets off when it
    // takes the ball from the winner.
    winner.StartShotAnim.Subscribe([&] { ++shots; });
    StartMatch();
    EXPECT_EQ(shots, 0);
    for (const Ref<CharacterBehaviour>& character : Match().Players())
        EXPECT_FALSE(character->HasBall());
}

// The carrier stands at z 8 and the defender starts at z 30. With zonal marking it must still be
// beyond 24 after two seconds; without it, it must have come out to 24 or nearer.
TEST_F(BotsTest, ZonalMarkingKeepsADefenderBetweenBallAndGoal) {
    for (const bool zonal : {false, true}) {
        UseRemoteSettings(zonal ? R"({"aiZonalMarkingEnabled": true})" : "{}");
        Place(Human(), {0, 0, 8}, Math::Forward);
        GiveBall(Human());
        // Set again in each round, so that both rounds start from the same player data.
        PlayerData::Instance().SetFirstAttackCompleted(false);
        Play(Away(Defender), {3, 0, 30}, -Math::Forward);
        RunSeconds(2);
        EXPECT_EQ(Away(Defender).Owner().Position().z > 24, zonal);
        // Takes the defender out of play before the next round places the human and the ball anew.
        BenchBots();
    }
}

} // namespace
