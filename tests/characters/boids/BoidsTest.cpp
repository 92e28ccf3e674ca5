/*
 * Checks how the steering of bots is read, tuned, chosen and carried out. The first tests need no
 * match: they parse and blend parameters, load rule sets, and map difficulty and level to a
 * tuning. The later ones start a match, where Flock prepares the away brain, gives bots their
 * agents and raises the start event. After that a test reads the steering vectors directly, or
 * runs the clock and looks at states and positions. Agents is empty until Flock has been called,
 * and a further call fills it anew.
 */
#include "characters/boids/AIBrain.h"
#include "characters/boids/BoidAgent.h"
#include "characters/boids/BoidBehaviourConfig.h"
#include "characters/boids/BoidComponent.h"
#include "characters/boids/BoidsController.h"
#include "engine/core/Assets.h"
#include "engine/physics/Rigidbody.h"
#include "match/GameFieldBehaviour.h"
#include "match/difficulty/BotBehaviourConfig.h"
#include "support/MatchTest.h"

#include <set>

namespace {

using namespace Engine;
using namespace Game;

TEST(BoidParametersTest, ReadsByNameAndBlendsClamped) {
    // The unknown key is skipped even though its value is no number, and fields that are not named
    // keep their defaults.
    const auto plain = BoidParameters::Parse(R"({"reactionTime": 0.5, "markingDistance": 15, "colour": "red"})");
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, (BoidParameters{.ReactionTime = 0.5f, .MarkingDistance = 15}));
    EXPECT_FALSE(BoidParameters::Parse("{"));
    // A list is valid JSON but not an object, so it is refused just like broken text.
    EXPECT_FALSE(BoidParameters::Parse("[1, 2]"));

    const BoidParameters easy{1, 10, 4, 20, 0, 5};
    const BoidParameters hard{0, 6, 8, 10, 1, 3};
    struct Case {
        float T;
        BoidParameters Expected;
    };
    // The factor is held between 0 and 1, so -1 gives the easy set and 2 the hard one. At 0.5 each
    // field lands midway, as 10 and 6 give 8.
    for (const auto& [t, expected] : {Case{-1, easy}, Case{0.5f, {0.5f, 8, 6, 15, 0.5f, 4}}, Case{2, hard}})
        EXPECT_EQ(BoidParameters::Lerp(easy, hard, t), expected) << t;
}

TEST(BoidRuleSetTest, ChancedChoicesKeepToTheirStrictBounds) {
    // The bounds 0 and 0 leave no room for the second behaviour, and -1 to 100 leaves none for the
    // first, even at the edges of the draw.
    const ChancedBehaviour never{0, 0, Behaviours::TakeShot, Behaviours::GivePass};
    const ChancedBehaviour always{-1, 100, Behaviours::TakeShot, Behaviours::GivePass};
    const ChancedBehaviour half{49, 100, Behaviours::TakeShot, Behaviours::GivePass};
    int alternatives = 0;
    for (int draw = 0; draw < 400; ++draw) {
        EXPECT_EQ(BoidBehaviourConfig::Choose(never), Behaviours::TakeShot);
        EXPECT_EQ(BoidBehaviourConfig::Choose(always), Behaviours::GivePass);
        alternatives += BoidBehaviourConfig::Choose(half) == Behaviours::GivePass ? 1 : 0;
    }
    // Out of 400 even draws about 200 are expected, with a standard deviation of 10. The limits
    // lie six deviations away, so chance alone practically never fails this.
    EXPECT_GT(alternatives, 140);
    EXPECT_LT(alternatives, 260);
}

TEST(BoidRuleSetTest, EveryShippedRuleSetIsCompleteAndAnUnknownNameIsNot) {
    const Json tuning = Assets::ReadJson("tuning/boids.json");
    for (const auto& [name, json] : tuning["ruleSets"].Members())
        EXPECT_TRUE(BoidBehaviourConfig::FromJson(json)) << name;
    // Starts from a set that has just been checked, so the unknown name is the one thing that can
    // make it fail.
    Json broken = tuning["ruleSets"].Members().front().second;
    broken.Set("neutralBehaviour", "Dance");
    EXPECT_FALSE(BoidBehaviourConfig::FromJson(broken));
}

class BoidsControllerTest : public EngineTest {};

// Below the tutorial level its share of the way there blends the tutorial set into the dumb one; from that level on
// the difficulty blends dumb into average up to 50, and average into clever above.
TEST_F(BoidsControllerTest, TheTuningFollowsTheDifficultyThroughItsThreeStretches) {
    BoidsController& boids = Scene::Create("Boids").Add<BoidsController>();
    boids.TutorialAI = {.ReactionTime = 1.0f, .SlideProbability = 0.1f};
    boids.DumbAI = {.ReactionTime = 0.8f, .SlideProbability = 0.2f};
    boids.AverageAI = {.ReactionTime = 0.6f, .SlideProbability = 0.4f};
    boids.CleverAI = {.ReactionTime = 0.2f, .SlideProbability = 0.8f};
    struct Case {
        float Difficulty;
        int Level;
        float ReactionTime, SlideProbability;
    };
    // Difficulty 25 is halfway from dumb to average, so 0.8 and 0.6 give 0.7; 75 is halfway from
    // average to clever, so 0.6 and 0.2 give 0.4. The pair 49.99 and 50 shows that the tuning does
    // not jump where the stretches meet. At level 5 the difficulty 0.5 is itself the share,
    // halfway from 1.0 to 0.8.
    for (const auto& [difficulty, level, reaction, slide] :
         {Case{0.5f, 5, 0.9f, 0.15f}, Case{0, 6, 0.8f, 0.2f}, Case{25, 6, 0.7f, 0.3f}, Case{49.99f, 6, 0.6f, 0.4f},
          Case{50, 6, 0.6f, 0.4f}, Case{75, 9, 0.4f, 0.6f}, Case{100, 30, 0.2f, 0.8f}}) {
        const BoidParameters tuning = boids.ParametersFor(difficulty, level);
        EXPECT_NEAR(tuning.ReactionTime, reaction, 1e-3f) << difficulty << " at level " << level;
        EXPECT_NEAR(tuning.SlideProbability, slide, 1e-3f) << difficulty << " at level " << level;
    }
}

// A formation is drawn at random from all of them unless one is forced, which the last stands for when out of range.
TEST_F(BoidsControllerTest, AForcedFormationHoldsWithinTheList) {
    BoidsController& boids = Scene::Create("Boids").Add<BoidsController>();
    boids.TeamPresets.resize(3);
    std::set<int> drawn;
    // With even chances, 60 draws miss one of the three formations less than once in a billion
    // runs.
    for (int draw = 0; draw < 60; ++draw) {
        const auto [preset, index] = boids.RequestPreset();
        // The returned pointer leads into TeamPresets itself, so resizing that list can leave it
        // dangling.
        ASSERT_EQ(preset, &boids.TeamPresets.at(static_cast<std::size_t>(index)));
        drawn.insert(index);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
    for (const auto& [forced, index] : {std::pair{1, 1}, std::pair{7, 2}}) {
        boids.SetDebugPreset(forced);
        EXPECT_EQ(boids.RequestPreset().second, index) << forced;
    }
}

/// Two away bots flock under a brain of the test's own; the others stand aside.
class BoidAgentTest : public MatchTest {
protected:
    BoidAgentTest() {
        StartMatch();
        BenchBots();
        Brain = &*Match().GameField->AwayBoidsBrain;
        // Taking the first formation by index keeps these tests free of the random draw.
        Preset = BoidsController::Instance()->TeamPresets.at(0);
    }

    // Gives the brain fresh parameters and puts one agent on a bot for each place. Place 0 goes to
    // Away(1), place 1 to Away(2), so Agents[i] steers Away(i + 1). The brain is initialized
    // before the agents are created on it, and the start event comes last, when they all exist and
    // stand in position.
    void Flock(const BoidParameters& parameters, std::vector<Vec3> places) {
        Agents.clear();
        Brain->InitializeBrain(Match(), Preset, std::make_shared<BoidParameters>(parameters), Match().HomePlayers(),
                               Match().AwayPlayers());
        for (std::size_t boid = 0; boid < places.size(); ++boid) {
            CharacterBehaviour& bot = Away(static_cast<int>(boid) + 1);
            Agents.push_back(BoidComponent::Create(Match(), *Brain, bot, *Match().AwayConfig).Agent());
            Place(bot, places[boid], -Math::Forward);
        }
        MatchController::MatchStarted.Raise();
    }

    AIBrain* Brain = nullptr;
    TeamPreset Preset;
    // Holds plain pointers without owning the agents; they come from the bots' BoidComponents and
    // are replaced with each Flock.
    std::vector<BoidAgent*> Agents;
};

TEST_F(BoidAgentTest, CohesionPullsTogetherExceptWithoutASpacingToKeep) {
    // The bots stand 12 apart, wider than the desired 8, so the left one is drawn to the right and
    // nothing pushes it away.
    Flock({.ReactionTime = 0.2f, .DesiredDistance = 8}, {{-6, 0, 10}, {6, 0, 10}});
    EXPECT_GT(Agents[0]->Cohesion().x, 0);
    EXPECT_EQ(Agents[0]->Separation(), Vec3());
    Flock({.ReactionTime = 0.2f, .DesiredDistance = 0}, {{-6, 0, 10}, {6, 0, 10}});
    EXPECT_EQ(Agents[0]->Cohesion(), Vec3());
    EXPECT_EQ(Agents[0]->Separation(), Vec3());
}

TEST_F(BoidAgentTest, TeamMatesThatCrowdEachOtherAreSteeredApartAndRunOn) {
    // Here the bots are only 2 apart, well inside the desired 8, so each is pushed outwards to its
    // own side.
    Flock({.ReactionTime = 0.2f, .DesiredDistance = 8, .CriticTackleDistance = 4, .MarkingDistance = 8},
          {{-1, 0, 10}, {1, 0, 10}});
    PlaceBall({0, 0, -30});
    EXPECT_LT(Agents[0]->Separation().x, 0);
    EXPECT_GT(Agents[1]->Separation().x, 0);
    RunSeconds(1.5);
    for (BoidAgent* agent : Agents) {
        EXPECT_TRUE(IsRunning(agent->GetCharacter().State()));
        EXPECT_TRUE(std::isfinite(glm::length(agent->GetPosition())));
        // Both started at z = 10 and the ball lies at z = -30, so they must have made real headway
        // towards it while being pushed apart.
        EXPECT_LT(agent->GetPosition().z, 5);
    }
}

// The goal has to come from a shot: a carrier that only ran on would dribble the ball in.
TEST_F(BoidAgentTest, ACarrierInTheBoxShootsAtTheGoal) {
    Flock({.ReactionTime = 0.1f, .DesiredDistance = 8, .CriticTackleDistance = 4, .MarkingDistance = 8}, {{0, 0, -33}});
    std::vector<GoalReason> goals;
    MatchController::GoalScored.Subscribe(
        [&](GoalReason reason, CharacterBehaviour*, Side) { goals.push_back(reason); });
    CharacterBehaviour& bot = Away(1);
    // Lays the ball just in front of the bot's feet, so that it gains possession within half a
    // second.
    PlaceBall(bot.Owner().Position() + bot.Owner().Forward() * 0.9f);
    ASSERT_TRUE(RunUntil([&] { return bot.HasBall(); }, 0.5));
    // Lets one more frame pass with the ball held before the agent's context is read.
    RunFrames();
    EXPECT_TRUE(Agents[0]->GetContext().InsideOpponentBox);
    EXPECT_TRUE(RunUntil([] { return Match().State == GameState::Goal; }, 6));
    EXPECT_EQ(goals, std::vector{GoalReason::Shoot});
}

TEST_F(BoidAgentTest, AStoppedBoidLeavesItsBrainAndGivesBackTheCharacter) {
    Flock({.ReactionTime = 0.2f, .DesiredDistance = 8}, {{-6, 0, 10}, {6, 0, 10}});
    ASSERT_EQ(Brain->GetBoidCount(), 2);
    EXPECT_EQ(Agents[1]->BoidId(), 1);
    // Disabling the component is what takes the boid out of the brain. Away(1) was first in the
    // list, so Agents[1] moves up to the front.
    Away(1).Owner().Require<BoidComponent>().SetEnabled(false);
    EXPECT_EQ(Brain->GetBoidCount(), 1);
    EXPECT_EQ(Brain->GetBoids().front(), Agents[1]);
    RunSeconds(0.5);
    EXPECT_EQ(Away(1).State(), CharacterStates::Idle);
}

// A bot flocked again keeps its body and answers to its new agent, which steers it.
TEST_F(BoidAgentTest, ABotFlockedAgainBelongsToItsNewAgent) {
    Flock({.ReactionTime = 0.2f, .DesiredDistance = 8}, {{-6, 0, 10}, {6, 0, 10}});
    Flock({.ReactionTime = 0.2f, .DesiredDistance = 8}, {{-1, 0, 10}, {1, 0, 10}});
    PlaceBall({0, 0, -30});
    // The count must be 2 and not 4: boids from the first flocking may not linger in the brain.
    ASSERT_EQ(Brain->GetBoidCount(), 2);
    for (int bot = 1; bot <= 2; ++bot) {
        EXPECT_NE(Away(bot).Body, nullptr) << bot;
        EXPECT_EQ(Away(bot).Owner().Require<BoidComponent>().Agent(), Agents.at(bot - 1)) << bot;
    }
    const float apart = glm::distance(Agents[0]->GetPosition(), Agents[1]->GetPosition());
    RunSeconds(1.0);
    EXPECT_GT(glm::distance(Agents[0]->GetPosition(), Agents[1]->GetPosition()), apart);
    EXPECT_TRUE(IsRunning(Away(1).State()));
}

// After a goal the scorer runs back to the middle and brakes there, its team-mates run after it while it runs, and the
// other side brakes; when time is up on a level score everybody brakes.
TEST_F(BoidAgentTest, AfterAGoalTheScorersSideGathersAndTheOthersStop) {
    Flock({.ReactionTime = 0.2f, .DesiredDistance = 8}, {{0, 0, 20}, {4, 0, 30}});
    AIBrain& homeBrain = *Match().GameField->HomeBoidsBrain;
    // Flock sets up the away side alone, so the home brain needs its own preparation before an
    // opponent can join it.
    homeBrain.InitializeBrain(Match(), Preset, std::make_shared<BoidParameters>(), Match().HomePlayers(),
                              Match().AwayPlayers());
    BoidAgent& opponent = *BoidComponent::Create(Match(), homeBrain, Home(1), *Match().HomeConfig).Agent();
    CharacterBehaviour& scorer = Away(1);
    MatchController::GoalScored.Raise(GoalReason::Shoot, &scorer, Side::Away);

    const auto celebrate = BoidBehaviourConfig::GetCalculationMethod(Behaviours::Celebration);
    // A result brakes when rules 2 and 3 have no weight and rule 4 has full weight.
    const auto braking = [](const RuleSetResult& result) {
        return result.Rule2Factor == 0 && result.Rule3Factor == 0 && result.Rule4Factor == 1;
    };
    const RuleSetResult homeward = celebrate(*Brain, *Agents[0]);
    // The scorer stands at z = 20 and heads for the middle, so its velocity points clearly towards
    // negative z.
    EXPECT_LT(homeward.Velocity.z, -10);
    EXPECT_EQ(homeward.Rule2Factor, 1);
    EXPECT_TRUE(braking(celebrate(*Brain, *Agents[1]))) << "the scorer stands";
    // The scorer is given a velocity by hand because no time runs here. That alone turns the
    // team-mate from braking to following.
    scorer.PhysicsBody()->SetVelocity({0, 0, -5});
    const RuleSetResult following = celebrate(*Brain, *Agents[1]);
    // The velocity is simply the way to the scorer: from (4, 0, 30) to (0, 0, 20) it is about (-4,
    // 0, -10).
    EXPECT_EQ(following.Velocity, scorer.Owner().Position() - Agents[1]->GetPosition());
    EXPECT_EQ(following.Rule2Factor, 1);
    EXPECT_TRUE(braking(celebrate(homeBrain, opponent)));
    // At z = 5 the scorer already counts as having arrived, while at 20 it still ran.
    Place(scorer, {0, 0, 5}, -Math::Forward);
    EXPECT_TRUE(braking(celebrate(*Brain, *Agents[0]))) << "at the middle";

    MatchController::TimeUp.Raise();
    ASSERT_TRUE(Brain->MatchDraw());
    // Sets the scorer moving again, so that the braking below comes from the draw and not from a
    // scorer that stands still.
    scorer.PhysicsBody()->SetVelocity({0, 0, -5});
    EXPECT_TRUE(braking(celebrate(*Brain, *Agents[1])));
    homeBrain.Dispose();
}

} // namespace
