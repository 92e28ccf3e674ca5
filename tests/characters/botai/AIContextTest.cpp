/*
 * Drives a bot's context through a real state machine on a scene object, with a stub agent
 * standing in for the character. The fixture builds a one-state graph and a shared configuration.
 * Handing that configuration to the context puts the graph on the machine at once, and about a
 * second of engine time later the states are configured and Ready is set. The tests write through
 * the context and read back either from it or from the machine's own parameters. A static counter
 * shows how often the state was configured.
 */
#include "characters/botai/AIContext.h"
#include "characters/botai/StateMachineBehaviour.h"
#include "engine/animation/StateMachine.h"
#include "engine/scene/Scene.h"
#include "match/difficulty/BotBehaviourConfig.h"
#include "support/EngineTest.h"
#include "support/LoggedLines.h"

namespace {

using namespace Engine;
using namespace Game;
using Parameter = StateMachineParameters;

/// Only what a context asks of its agent by itself: the character's object and its state machine.
class ObjectAgent final : public INpcAgent {
public:
    explicit ObjectAgent(SceneObject& object) : _object(object) {}

    // Throws instead of returning a dummy, so a context that reached for the character would fail
    // the test loudly. GetPhysicsBody does the same.
    CharacterBehaviour& GetCharacter() const override { throw std::logic_error("no character"); }
    StateMachine* GetStateMachine() const override { return _object.Get<StateMachine>(); }
    StateMachine& AddStateMachine() override { return _object.Add<StateMachine>(); }
    SceneObject& GetTransform() const override { return _object; }
    Rigidbody& GetPhysicsBody() const override { throw std::logic_error("no body"); }
    SceneObject* GetClosestOpponent() const override { return nullptr; }
    SceneObject& GetInitialPosition() const override { return _object; }
    float GetAppropriateShootingDistance() const override { return 0; }
    float BallCatchingAbility() const override { return 0; }
    void SetBallCatchingAbility(float) override {}
    Side GetSide() const override { return Side::Home; }
    CharacterStates GetState() const override { return CharacterStates::Idle; }
    bool ShotReady() const override { return false; }
    void StartMovement() override {}
    void StopMovement() override {}
    void MoveTowards(Vec3) override {}
    void DashForward() override {}
    void CelebratingDash(float) override {}
    void ToggleCallForPass(bool) override {}

private:
    SceneObject& _object;
};

// Counts configurations in a static, because the graph's factory creates the instances and the
// tests hold no pointer to them. The count outlives a test, so the fixture sets it back to zero.
struct Probe : StateMachineBehaviour<AIContext> {
    static inline int Configured = 0;
    void OnInitialized() override { ++Configured; }
};

class AIContextTest : public EngineTest {
protected:
    AIContextTest() {
        Probe::Configured = 0;
        auto graph = std::make_shared<StateGraph>(StateGraph{.Name = "TestGraph"});
        // Each known parameter goes in once under its own name and type. The two extra entries
        // below are deliberate misfits: "Wings" has no enum entry, and "HasBall" repeats a name
        // already added here.
        for (const BotParameter& parameter : BotParameters)
            graph->Parameters.push_back({std::string(parameter.Name), parameter.Type});
        graph->Parameters.push_back({"Wings"});
        graph->Parameters.push_back({"HasBall"});
        graph->Layers.push_back({.States = {{.Name = "Only", .Behaviour = [] { return std::make_unique<Probe>(); }}}});
        Config->StateMachine = graph;
    }

    // Reads the machine and not the context, which proves that a value really reached the graph.
    // Flags read as 1 or 0. The machine pointer is used unchecked, so a configuration must have
    // been set before.
    float Written(Parameter parameter) { return Bot.Get<StateMachine>()->GetFloat(IdOf(parameter)); }

    // The order of these members matters: the agent binds to the object and the context to the
    // agent, and C++ initializes members in the order of their declaration.
    SceneObject& Bot = Scene::Create("bot");
    ObjectAgent Agent{Bot};
    AIContext Context{Agent};
    std::shared_ptr<BotBehaviourConfig> Config = std::make_shared<BotBehaviourConfig>();
};

// The two sides of the one second delay are checked at 0.9 s and 1.1 s. A bad entry in the graph
// costs one log line and leaves the other parameters working.
TEST_F(AIContextTest, AGraphIsMappedAtOnceAndItsStatesGetTheContextASecondLater) {
    // Must exist before the configuration is set, since the mapping messages are logged during
    // that call.
    const LoggedLines log;
    Context.SetBotBehaviourConfig(Config);
    EXPECT_EQ(log.Count(R"(StateMachineParameters enum does not have an entry for "Wings" parameter.)"), 1);
    EXPECT_EQ(log.Count(R"(TestGraph has duplicate parameter entry for "HasBall".)"), 1);

    Context.Set(Parameter::HasBall, true);
    EXPECT_EQ(Written(Parameter::HasBall), 1.0f) << "the rest of the graph still maps";
    RunSeconds(0.9);
    EXPECT_FALSE(Context.Is(Parameter::Ready));
    EXPECT_EQ(Probe::Configured, 0);
    RunSeconds(0.2);
    EXPECT_TRUE(Context.Is(Parameter::Ready));
    EXPECT_EQ(Written(Parameter::Ready), 1.0f);
    EXPECT_EQ(Probe::Configured, 1);
}

// The second call restarts the wait. At 1.2 s in all only 0.7 s have passed since it, so Ready is
// still false; at 1.7 s it is 1.2 s and the states are configured, once.
TEST_F(AIContextTest, ASecondGraphWithinTheFirstSecondIsConfiguredOnlyOnce) {
    Context.SetBotBehaviourConfig(Config);
    RunSeconds(0.5);
    Context.SetBotBehaviourConfig(Config);
    RunSeconds(0.7);
    EXPECT_FALSE(Context.Is(Parameter::Ready)) << "the first installation's step was stopped";
    RunSeconds(0.5);
    EXPECT_TRUE(Context.Is(Parameter::Ready));
    EXPECT_EQ(Probe::Configured, 1);
}

TEST_F(AIContextTest, EveryTargetDrawsAFollowOffsetAndACooldownOfItsOwn) {
    Context.SetBotBehaviourConfig(Config);
    SceneObject& ball = Scene::Create("ball");
    for (const float chasing : {0.0f, 5.0f, 9.0f}) {
        // The context already holds this shared configuration, so the new ability must count from
        // the next draw on, without setting the configuration again.
        Config->BotStats.ChasingAbility = chasing;
        for (const bool defender : {false, true}) {
            Context.SetRole(defender ? RoleType::DefensivePlayer : RoleType::OffensivePlayer);
            // Only a defender with some chasing ability decides in half the time. Defender with 5:
            // 0.175, so 0.1575 to 0.1925 s; defender with 0, or a forward with 9: 0.35, so 0.315
            // to 0.385 s.
            const float base = defender && chasing > 0 ? 0.175f : 0.35f;
            std::set<float> offsets;
            for (int draw = 0; draw < 200; ++draw) {
                Context.SetTarget(draw % 2 == 0 ? &ball : nullptr);
                EXPECT_EQ(Context.Is(Parameter::HasTarget), draw % 2 == 0);
                const Vec3 offset = Context.TargetOffset();
                // The allowed range is lopsided: 2.5 to 5 on the positive side, but everything
                // from -5 up to zero on the negative one. Zero itself never passes.
                for (const float component : {offset.x, offset.z}) {
                    EXPECT_TRUE((component >= 2.5f && component <= 5) || (component >= -5 && component < 0))
                        << component;
                }
                EXPECT_EQ(offset.y, 0);
                // The cooldown may stray 10% from its base; the factors 0.999 and 1.001 only leave
                // room for float rounding.
                EXPECT_GE(Context.ChaseDecisionCooldown(), base * 0.9f * 0.999f) << chasing << defender;
                EXPECT_LE(Context.ChaseDecisionCooldown(), base * 1.1f * 1.001f) << chasing << defender;
                offsets.insert(offset.x);
            }
            // Only 100 of the 200 draws have the ball as target. More than 100 different offsets
            // therefore need a fresh draw for the null targets too.
            EXPECT_GT(offsets.size(), 100u);
        }
    }
}

// Both groups are first set to true, so a cleared flag and a kept one can be told apart from one
// that was never written.
TEST_F(AIContextTest, AResetForgetsThePlayButNotTheMatch) {
    Context.SetBotBehaviourConfig(Config);
    SceneObject& ball = Scene::Create("ball");
    Context.SetTarget(&ball);
    Context.SetRole(RoleType::DefensivePlayer);
    for (const Parameter kept : {Parameter::MatchStarted, Parameter::TeamHasPlayer, Parameter::Tackled})
        Context.Set(kept, true);
    for (const Parameter cleared : {Parameter::FullCharged, Parameter::TeamHasBall, Parameter::HasBall, Parameter::Goal,
                                    Parameter::Happy, Parameter::Sad})
        Context.Set(cleared, true);

    Context.Reset();
    EXPECT_FALSE(Context.Target());
    EXPECT_EQ(Written(Parameter::HasTarget), 0.0f);
    for (const Parameter cleared : {Parameter::FullCharged, Parameter::TeamHasBall, Parameter::HasBall, Parameter::Goal,
                                    Parameter::Happy, Parameter::Sad})
        EXPECT_EQ(Written(cleared), 0.0f) << static_cast<int>(cleared);
    for (const Parameter kept :
         {Parameter::MatchStarted, Parameter::TeamHasPlayer, Parameter::Tackled, Parameter::AssignedDefensivePlayer})
        EXPECT_EQ(Written(kept), 1.0f);
    // The graph has one state and no transitions, so nothing here can use the trigger up.
    EXPECT_EQ(Written(Parameter::Reset), 1.0f) << "the trigger holds until a transition uses it";
}

} // namespace
