/*
 * Tests the pitch and the contacts on it: goals in plain and cloth nets, the crossbar, starting
 * spots, the shrinking field, tackles and slides. The pitch tests place the ball or the players,
 * run some frames and read the goals that the fixture has gathered from the match. The contact
 * tests share that fixture but call the collision resolver directly. Contacts between characters
 * are first reported and then settled by its late update, so both calls are needed before a state
 * is read.
 */
#include "characters/PhysicsNames.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "match/CollisionResolveBehaviour.h"
#include "match/GameFieldBehaviour.h"
#include "support/MatchTest.h"
#include "support/RemoteSettings.h"

namespace {

using namespace Engine;
using namespace Game;
using enum CharacterStates;

class PitchTest : public MatchTest {
protected:
    PitchTest() {
        StartMatch();
        BenchBots();
        Place(Human(), {0, 0, -30}, Math::Forward);
        // Goals are taken from the match's own event, so a test covers the way from the net to the
        // match and not the net alone.
        MatchController::GoalScored.Subscribe([this](GoalReason reason, CharacterBehaviour* scorer, Side side) {
            Goals.push_back({reason, scorer, side});
        });
    }

    static GameFieldBehaviour& Field() { return *Match().GameField; }

    static bool BallShows() { return Ball().Owner().GetInChildren<MeshRenderer>()->Enabled(); }

    /// Puts the ball at rest that far into the goal's trigger, measured from its mouth.
    static void PutBallInto(const Collider& goal, float depth) {
        const Bounds& net = goal.WorldBounds();
        const float radius = Ball().BallCollider()->WorldBounds().Extents().z;
        // The ball's centre lies at Min.z plus the depth, so at depth 0 half of the ball is still
        // outside. Min.z is the mouth only of a net that opens toward negative z; half the net's
        // length gives its middle whichever way it opens.
        Ball().Owner().SetPosition({net.Center().x, radius + 0.05f, net.Min.z + depth});
        Ball().PhysicsBody()->SetVelocity({});
        // A kinematic body isn't moved by gravity or contacts, so the ball stays put while the
        // frames run.
        Ball().PhysicsBody()->SetKinematic(true);
    }

    struct ScoredGoal {
        GoalReason Reason;
        CharacterBehaviour* Scorer;
        // The side that gains the point, not the owner of the net.
        Side ScoringSide;
    };
    std::vector<ScoredGoal> Goals;
};

TEST_F(PitchTest, AGoalCountsOnceTheWholeBallIsInTheNetAndHidesTheBall) {
    const Collider& net = *Field().AwayGoalCollider();
    PutBallInto(net, 0.0f);
    RunFrames(5);
    EXPECT_TRUE(Goals.empty());
    EXPECT_TRUE(BallShows());

    // The goal takes its scorer and reason from the ball, so both are set before it goes in.
    Ball().SetLastShoot(&Home(1));
    Ball().GoalReason = GoalReason::Shoot;
    PutBallInto(net, net.WorldBounds().Size().z / 2);
    RunFrames(5);
    // Still one goal, although the ball lies in the net for five frames.
    ASSERT_EQ(Goals.size(), 1);
    EXPECT_EQ(Goals[0].ScoringSide, Side::Home);
    EXPECT_EQ(Goals[0].Scorer, &Home(1));
    EXPECT_EQ(Goals[0].Reason, GoalReason::Shoot);
    EXPECT_FALSE(BallShows());
}

TEST_F(PitchTest, TheBallStruckAgainstTheCrossbarSaysSo) {
    int hits = 0;
    BallBehaviour::BallCollidedWithCrossbar.Subscribe([&](BallBehaviour&) { ++hits; });
    // Of the far goal, away from the human player.
    const auto isBar = [](const CapsuleCollider* bar) {
        return bar->Owner().Tag() == Tags::Crossbar && bar->WorldBounds().Center().z > 0;
    };
    const std::vector<CapsuleCollider*> bars = Scene::FindAll<CapsuleCollider>();
    const auto bar = std::ranges::find_if(bars, isBar);
    ASSERT_NE(bar, bars.end());
    const Vec3 target = (*bar)->WorldBounds().Center();
    // Points from the bar back toward the middle of the pitch, (0, 0, -1) for this goal. The ball
    // starts 3 units away and flies at 15 units a second, so it needs about 0.2 of the 0.5 seconds
    // to get there.
    const Vec3 inward = Math::Normalized(Vec3(0, 0, -target.z));
    Ball().Owner().SetPosition(target + inward * 3.0f);
    Ball().PhysicsBody()->SetVelocity(-inward * 15.0f);
    RunSeconds(0.5);
    EXPECT_EQ(hits, 1);
}

TEST_F(PitchTest, ClothNetsTakeTheGoalsWhenServedAndKeepTheBallInView) {
    UseRemoteSettings(R"({"cnEnabled": true})");
    // The fixture started the match before these settings were in place, so the field is enabled
    // by hand to take them up.
    Field().OnEnable();
    // HomeGoal remains the plain goal, while HomeGoalCollider() returns the one in use.
    ASSERT_NE(Field().HomeGoalCollider(), Field().HomeGoal);
    EXPECT_TRUE(Field().HomeGoalCollider()->Owner().ActiveInHierarchy());
    EXPECT_FALSE(Field().HomeGoal->Owner().ActiveInHierarchy());
    EXPECT_EQ(Field().GetHomeGoalTransform(), Field().HomeGoalCollider()->Owner().Parent());

    PutBallInto(*Field().HomeGoalCollider(), Field().HomeGoalCollider()->WorldBounds().Size().z / 2);
    RunFrames(5);
    ASSERT_EQ(Goals.size(), 1);
    EXPECT_EQ(Goals[0].ScoringSide, Side::Away);
    EXPECT_EQ(Goals[0].Scorer, nullptr);
    EXPECT_TRUE(BallShows());
}

TEST_F(PitchTest, EveryoneReturnsToTheFirstSpotOfTheMatchAndTheVisitorsMirrorTheHosts) {
    std::vector<Vec3> spots;
    for (const Ref<CharacterBehaviour>& character : Field().Players()) {
        // All are sent to one point first, so that nobody passes the check below by already
        // standing on his spot.
        character->ResetToPosition({-19, 0, 0}, Math::Right);
        spots.push_back(character->InitialPosition->Position());
    }
    // Repeated, since spots that drift or get swapped would show only from the second placing on.
    for (int placing = 0; placing < 3; ++placing) {
        Field().PlaceAndActivatePlayers();
        for (std::size_t place = 0; place < spots.size(); ++place)
            EXPECT_EQ(Field().Players()[place]->Owner().Position(), spots[place]) << place;
    }

    const Vec3 middle = Field().MiddlePoinTransform->Position();
    for (std::size_t away = 1; away < spots.size(); away += 2) {
        // The mirror is a reflection through the middle point: with the middle at the origin, a
        // visitor at x 3, z 20 needs a spot at x -3, z -20.
        const bool mirrored = std::ranges::any_of(spots, [&](Vec3 home) {
            return glm::distance(Math::Flat(home - middle), Math::Flat(middle - spots[away])) < 1e-3f;
        });
        EXPECT_TRUE(mirrored) << away;
    }
}

TEST_F(PitchTest, TheBallsDepthIsMeasuredFromEachSidesEnd) {
    const Bounds ground = Field().GetFieldBounds();
    struct Case {
        float Z;
        float Home;
    };
    // The last row lies behind the home end: a tenth of the length beyond it reads 10 for Home,
    // not -10, and 90 for Away.
    for (const Case& row : {Case{ground.Min.z, 0}, Case{ground.Max.z, 100}, Case{ground.Center().z, 50},
                            Case{ground.Min.z - ground.Size().z / 10, 10}}) {
        Ball().Owner().SetPosition({0, 1, row.Z});
        EXPECT_NEAR(Field().GetBallFieldPositionPercentage(Side::Home), row.Home, 1e-3f) << row.Z;
        EXPECT_NEAR(Field().GetBallFieldPositionPercentage(Side::Away), 100 - row.Home, 1e-3f) << row.Z;
    }
}

TEST_F(PitchTest, TheOvertimeShrinkRunsUntilAGoalStopsIt) {
    int started = 0;
    int stopped = 0;
    GameFieldBehaviour::ScaleStarted.Subscribe([&] { ++started; });
    GameFieldBehaviour::ScaleStopped.Subscribe([&] { ++stopped; });
    const float full = Field().Scale().x;

    Field().StartScalingDown();
    // A second call while the shrink is running must not raise ScaleStarted again.
    Field().StartScalingDown();
    RunSeconds(2);
    EXPECT_EQ(started, 1);
    const float shrunk = Field().Scale().x;
    EXPECT_LT(shrunk, full);
    // After two seconds more than half the size is left, so the pitch shrinks gradually and not in
    // one jump.
    EXPECT_GT(shrunk, full * 0.5f);

    PutBallInto(*Field().AwayGoalCollider(), Field().AwayGoalCollider()->WorldBounds().Size().z / 2);
    RunFrames(5);
    ASSERT_EQ(Goals.size(), 1);
    EXPECT_EQ(stopped, 1);
    const float atGoal = Field().Scale().x;
    RunSeconds(1);
    EXPECT_EQ(Field().Scale().x, atGoal);
}

class ContactTest : public PitchTest {
protected:
    static CollisionResolveBehaviour& Resolver() { return *CollisionResolveBehaviour::Instance(); }

    // Sets the velocity alone. The tests call the resolver before any frame runs, so the character
    // is still where it was placed.
    static void Run(CharacterBehaviour& character, Vec3 velocity) { character.PhysicsBody()->SetVelocity(velocity); }

    ContactTest() {
        CollisionResolveBehaviour::SuccessfulTackle.Subscribe(
            [this](CharacterBehaviour& tackler, bool) { Tacklers.push_back(&tackler); });
    }

    std::vector<CharacterBehaviour*> Tacklers;
};

TEST_F(ContactTest, TheFasterKnocksTheOtherOverOnceAFrameAndEqualsStand) {
    Place(Away(0), {5, 0, 0}, Math::Forward);
    Place(Away(1), {5, 0, 1}, Math::Forward);
    Resolver().OnCharacterCollided(Away(0), Away(1));
    Resolver().OnLateUpdate();
    EXPECT_TRUE(Tacklers.empty());
    EXPECT_EQ(Away(0).State(), Idle);

    Place(Home(1), {4, 0, 0}, Math::Forward);
    Place(Home(2), {6, 0, 0}, Math::Forward);
    Run(Home(1), {8, 0, 0});
    Run(Home(2), {-8, 0, 0});
    // Away(0) stands between two runners of equal speed. One pair is reported from both sides,
    // then the second runner; only the first report makes a tackle, as the victim goes down once.
    Resolver().OnCharacterCollided(Home(1), Away(0));
    Resolver().OnCharacterCollided(Away(0), Home(1));
    Resolver().OnCharacterCollided(Away(0), Home(2));
    Resolver().OnLateUpdate();
    EXPECT_EQ(Tacklers, std::vector<CharacterBehaviour*>{&Home(1)});
    EXPECT_EQ(Away(0).State(), Tackled);

    // Nobody lying down or just up is tackled again.
    Resolver().OnCharacterCollided(Home(2), Away(0));
    Resolver().OnLateUpdate();
    EXPECT_EQ(Tacklers.size(), 1);
}

TEST_F(ContactTest, ASlidingTacklerFreesTheBallInsteadOfTakingIt) {
    Place(Away(0), {0, 0, 5}, Math::Forward);
    Match().ReleaseBallFromAll();
    Away(0).SetBallBehaviour(&Ball());
    // Subscribed after the ball has been given to Away(0), so that only what the tackle does is
    // recorded.
    std::vector<std::pair<CharacterBehaviour*, CharacterBehaviour*>> transfers;
    CollisionResolveBehaviour::BallTransferred.Subscribe(
        [&](CharacterBehaviour* from, CharacterBehaviour* to, BallBehaviour&) { transfers.emplace_back(from, to); });

    Place(Home(1), {0, 0, 3}, Math::Forward);
    Home(1).SetState(Sliding);
    Run(Home(1), {0, 0, 10});
    Resolver().OnCharacterCollided(Home(1), Away(0));
    Resolver().OnLateUpdate();
    EXPECT_EQ(Away(0).State(), Tackled);
    EXPECT_FALSE(Away(0).HasBall() || Home(1).HasBall());
    // A single transfer to null: the ball comes loose without passing through the tackler.
    EXPECT_EQ(transfers, (std::vector<std::pair<CharacterBehaviour*, CharacterBehaviour*>>{{&Away(0), nullptr}}));
}

TEST_F(ContactTest, ASlideKicksTheBallHarderTheMoreItMeetsItHeadOn) {
    struct Case {
        Vec3 BallVelocity;
        float Factor;
    };
    const Vec3 slide(0, 0, 10);
    // The factors fit 2 minus the cosine of the angle between slide and ball: 2 - 1 = 1 in the
    // same direction, 2 - 0 = 2 from the side, 2 + 1 = 3 head on.
    for (const Case& row : {Case{{0, 0, 4}, 1.0f}, Case{{4, 0, 0}, 2.0f}, Case{{0, 0, -4}, 3.0f}}) {
        Place(Home(1), {0, 0, 0}, Math::Forward);
        Home(1).SetState(Sliding);
        Run(Home(1), slide);
        PlaceBall({0, 0, 1});
        Ball().PhysicsBody()->SetVelocity(row.BallVelocity);
        Resolver().OnBallCollidedWithPlayer(*Home(1).CharacterCollider(), Ball());
        EXPECT_EQ(Ball().LastShoot(), &Home(1));
        EXPECT_EQ(Ball().GoalReason, GoalReason::Slide);

        // With the slider out of the way and the ball's speed cleared, the next frame shows the
        // kick alone. The kick is therefore a push that waits for the physics step, not a velocity
        // set during the call.
        Place(Home(1), {10, 0, -20}, Math::Forward);
        Ball().PhysicsBody()->SetVelocity({});
        RunFrames();
        // The push is an impulse, hence the division by the mass. With a mass of 1 the rows would
        // give 8, 16 and 24.
        const float expected = 10 * row.Factor * 0.8f / Ball().PhysicsBody()->Mass;
        EXPECT_NEAR(Ball().PhysicsBody()->Velocity().z, expected, expected * 0.1f) << row.Factor;
    }
}

} // namespace
