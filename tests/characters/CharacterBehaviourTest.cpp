/*
 * Runs a real match in simulated time and checks how characters answer to dragging, releasing,
 * tackling and pooling. The fixture starts the match, clears the bots out of the way and stands
 * the human at z = -30, so a bot joins in when a test places it. Drag and Release supply the
 * input, RunSeconds, RunFrames and RunUntil move the clock, and the expectations read the state in
 * between. Steps within a test build on one another, so changing one duration can shift what the
 * later checks see.
 */
#include "characters/AnimationBehaviour.h"
#include "characters/PhysicsNames.h"
#include "characters/PlayerBodyBehaviour.h"
#include "characters/RagdollHelper.h"
#include "characters/input/PlayerBottomView.h"
#include "characters/input/PlayerController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "support/MatchTest.h"
#include "support/RemoteSettings.h"

namespace {

using namespace Engine;
using namespace Game;
using enum CharacterStates;

class CharacterBehaviourTest : public MatchTest {
protected:
    CharacterBehaviourTest() {
        StartMatch();
        BenchBots();
        Place(Human(), {0, 0, -30}, Math::Forward);
    }

    bool Reaches(const CharacterBehaviour& character, CharacterStates state, double seconds) {
        return RunUntil([&] { return character.State() == state; }, seconds);
    }

    // Puts the ball four units ahead, lets the human run onto it and returns at full charge with
    // the finger still down. A caller can therefore turn with another Drag, or call Release to
    // shoot. The return type has to be void because the ASSERT macros return from the function.
    void DribbleUpThePitch() {
        PlaceBall({0, 0, -26});
        Drag({0, 1});
        ASSERT_TRUE(Reaches(Human(), Dribbling, 1));
        ASSERT_TRUE(RunUntil([] { return Human().Charge() == 1; }, 1.5));
    }
};

TEST_F(CharacterBehaviourTest, ADragRunsChargesAndSprintsAndAnEarlyReleaseJustStops) {
    std::vector<bool> charged;
    Match().PlayerController().FullyCharged.Subscribe([&](bool full) { charged.push_back(full); });
    const auto& view = *Human().Owner().GetInChildren<PlayerBottomView>();

    Drag({0, 1});
    RunSeconds(0.15);
    EXPECT_EQ(Human().State(), Running);
    EXPECT_TRUE(view.DirectionArrow->ActiveSelf());
    EXPECT_EQ(view.FillBarImage->FillAmount, Human().Charge());
    Release();
    EXPECT_EQ(Human().State(), Running);
    EXPECT_TRUE(Reaches(Human(), Idle, 0.3));
    EXPECT_FALSE(view.DirectionArrow->ActiveSelf());

    Drag({1, 1});
    // Stops 0.05 s short of the full charge, where the speed must still be the base one. The next
    // 0.7 s end 0.65 s past it, which leaves time to reach the boost.
    RunSeconds(Human().Stats().ChargeDuration - 0.05);
    EXPECT_FLOAT_EQ(Human().Speed, Human().Stats().BaseSpeed);
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(Human().Speed, Human().Stats().BoostSpeed * 1.2f);
    EXPECT_LT(Math::Angle(Human().PhysicsBody()->Velocity(), {1, 0, 1}), 1);
    EXPECT_TRUE(view.FullBar());
    // The list spans both drags, so the short first one must not have reported a full charge.
    EXPECT_THAT(charged, testing::ElementsAre(false, true));
    // The path bends once, from straight ahead to the diagonal, so the straight line comes out a
    // little shorter than the distance run. The tolerance of 1 covers that.
    EXPECT_NEAR(Human().CoveredDistance, glm::distance(Human().Owner().Position(), Vec3(0, 0, -30)), 1);
}

TEST_F(CharacterBehaviourTest, AChargedReleaseSlidesToAHaltAndIgnoresTheFingerMeanwhile) {
    for (const bool celebrating : {false, true}) {
        Place(Human(), {0, 0, -35}, Math::Forward);
        Human().Happy = celebrating;
        Drag({0, 1});
        RunSeconds(1.4);
        const float from = Human().Owner().Position().z;
        Release();
        // A happy character slides in the same way, but its slide does not count as a tackle.
        EXPECT_EQ(Human().IsInSlideTackle, !celebrating);
        Drag({1, 0});
        RunSeconds(0.5);
        EXPECT_EQ(Human().State(), Sliding);
        ASSERT_TRUE(RunUntil([] { return Human().Animation()->SlideCompleted; }, 1.2));
        EXPECT_LT(glm::length(Human().PhysicsBody()->Velocity()), 0.1f);
        EXPECT_GT(Human().Owner().Position().z - from, 6);

        RunSeconds(0.1);
        EXPECT_FALSE(Human().IsInSlideTackle);
        // The same drag that was ignored during the slide now starts a run at once, without a
        // frame in between.
        Drag({1, 0});
        EXPECT_EQ(Human().State(), Running);
        Release();
    }
}

TEST_F(CharacterBehaviourTest, TheBallStaysAtTheFeetThroughATurnAndLeavesOnceAtTheKick) {
    int shots = 0;
    CharacterBehaviour::HitTheBall.Subscribe([&](CharacterBehaviour&) { ++shots; });
    DribbleUpThePitch();
    Drag({1, 0});
    for (int frame = 0; frame < 50; ++frame) {
        RunFrames();
        const Vec3 toBall = Math::Flat(Ball().Owner().Position() - Human().Owner().Position());
        ASSERT_LT(glm::length(toBall), 1.1f) << frame;
        // The dot product measures how far the ball lies ahead along the facing direction, so it
        // would turn negative if the ball were left behind in the turn.
        ASSERT_GT(glm::dot(toBall, Human().Owner().Forward()), 0.15f) << frame;
    }

    Release();
    // The release only begins the kick: the ball is still held at this point and leaves within 0.2
    // s.
    EXPECT_TRUE(Human().HasBall());
    EXPECT_FALSE(Human().ShootReady());
    ASSERT_TRUE(RunUntil([] { return !Human().HasBall(); }, 0.2));
    RunFrames(2);
    const Rigidbody& ball = *Ball().PhysicsBody();
    // An impulse divided by the mass gives a speed. A power of 10 and a mass of 0.5 would give 10
    // * 0.8 / 0.5 = 16, with 12 to 20 accepted.
    const float expected = Human().Stats().ShootingPower * 0.8f / ball.Mass;
    EXPECT_NEAR(ball.Velocity().x, expected, expected * 0.25f);
    EXPECT_EQ(Ball().LastShoot(), &Human());
    RunSeconds(0.5);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(Human().ShootReady());
}

TEST_F(CharacterBehaviourTest, AnElevatedShotRisesNoHigherThanItsLimit) {
    UseRemoteSettings(R"({"speedBasedElevationEnabled": true})");
    DribbleUpThePitch();
    const float rest = Ball().Owner().Position().y;
    Release();
    float top = 0;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        top = std::max(top, Ball().Owner().Position().y - rest);
    }
    // The lower bound proves that the shot was lifted at all; a flat one would pass the upper
    // limit unnoticed.
    EXPECT_GT(top, 1);
    EXPECT_LT(top, 2.5f);
    EXPECT_GT(Ball().PhysicsBody()->Velocity().z, 10);
}

TEST_F(CharacterBehaviourTest, AChargedRunThrowsABotWhichGetsUpWhereItLandsAndPlaysOn) {
    CharacterBehaviour& bot = Away(0);
    int falls = 0;
    bot.Falled.Subscribe([&](CharacterBehaviour&) { ++falls; });
    Drag({0, 1});
    RunSeconds(1.4);
    // The bot stands 2.5 units ahead in the runner's path, close enough to be hit within 0.3 s.
    const Vec3 spot = Human().Owner().Position() + Vec3(0, 0, 2.5f);
    Play(bot, spot, -Math::Forward);
    ASSERT_TRUE(Reaches(bot, Tackled, 0.3));
    EXPECT_EQ(Human().BoostLevel(), BoostLevels::Fury);

    RunSeconds(0.5);
    const RagdollHelper& ragdoll = *bot.Animation()->Ragdoll;
    EXPECT_GT(ragdoll.Bones.Hips->Position().y, 4);
    EXPECT_EQ(Plan(bot), "None");
    Release();
    ASSERT_TRUE(Reaches(bot, Idle, 4.5));
    EXPECT_EQ(falls, 1);
    EXPECT_GT(bot.Owner().Position().z, spot.z + 2);
    EXPECT_LT(glm::distance(bot.Owner().Position(), ragdoll.Bones.Hips->Position()), 1);
    EXPECT_EQ(bot.Owner().Layer(), Layers::Named(LayerNames::Player));
    RunSeconds(0.5);
    EXPECT_GT(glm::length(bot.PhysicsBody()->Velocity()), 2);
}

TEST_F(CharacterBehaviourTest, ATackledHumanLosesTheBallStaggersAndRunsOnUnderAHeldFinger) {
    DribbleUpThePitch();
    Human().ApplyTackleForce({8, 0, 0}, false);
    EXPECT_TRUE(Human().HandleTackle(false));
    EXPECT_FALSE(Human().HasBall() || Human().Animation()->Ragdoll->RagdollEnabled());
    RunSeconds(0.45);
    EXPECT_EQ(Human().State(), Tackled);
    // The finger has been down since the dribble, so the run resumes without a new Drag.
    ASSERT_TRUE(RunUntil([] { return IsRunning(Human().State()); }, 0.2));
    EXPECT_TRUE(Human().Invulnerable());
    RunSeconds(0.8);
    EXPECT_FALSE(Human().Invulnerable());
}

TEST_F(CharacterBehaviourTest, CharactersFromThePoolBringNothingOfTheLastMatch) {
    DribbleUpThePitch();
    Release();
    Play(Away(0), {5, 0, 5}, Math::Forward);
    Away(0).HandleTackle(false);
    RunFrames(2);

    // The second match starts two frames after a kick and a tackle, while their effects are still
    // fresh.
    StartMatch();
    for (const Ref<CharacterBehaviour>& character : Match().Players()) {
        EXPECT_EQ(character->CoveredDistance, 0);
        EXPECT_EQ(character->State(), Idle);
        EXPECT_FALSE(character->HasBall() || character->Animation()->Ragdoll->RagdollEnabled());
        EXPECT_EQ(character->Owner().Layer(), Layers::Named(LayerNames::Player));
        // A handler left over from the first match would make this count 2.
        EXPECT_EQ(character->StartShotAnim.Count(), 1);
    }
    EXPECT_TRUE(Physics::LayersCollide(Layers::Named(LayerNames::Player), Layers::Named(LayerNames::Ball)));
}

} // namespace
