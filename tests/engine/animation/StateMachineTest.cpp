/*
 * Runs small state graphs on a figure with two arms and checks them by the calls and clip events
 * gathered in Heard and by where the arms end up. A test fills Graph, and Start() gives the
 * machine its own copy, so later changes to Graph have no effect on it. Parameters are then set on
 * the machine and act in the next frame.
 */
#include "engine/animation/StateMachine.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Json.h"
#include "support/EngineTest.h"
#include "support/Held.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

class Recorder : public StateBehaviour {
public:
    Recorder(Calls& calls, std::string name) : _calls(calls), _name(std::move(name)) {}

    void OnStateEnter() override { _calls.push_back("enter " + _name); }
    void OnStateUpdate() override { _calls.push_back("update " + _name); }
    void OnStateExit() override { _calls.push_back("exit " + _name); }
    void OnDisable() override { _calls.push_back("disable " + _name); }

private:
    Calls& _calls;
    std::string _name;
};

class StateMachineTest : public EngineTest {
protected:
    StateMachineTest() {
        Graph.Parameters = {{"Go", ParameterType::Trigger}, {"Open"}, {"Mix", ParameterType::Float}};
        Graph.Bones = {"LeftArm", "RightArm"};
        for (const std::string& bone : Graph.Bones)
            Figure.AddChild(bone, {0, 1, 0});
    }
    // Tears the scene down while Heard still exists. Members are destroyed before the base class,
    // so a Recorder disabled any later would write into a dead list.
    ~StateMachineTest() override { RestartEngine(); }

    StateGraph::State Recorded(std::string name, std::vector<StateGraph::Transition> transitions = {}) {
        return {.Name = name, .Transitions = std::move(transitions), .Behaviour = [this, name] {
                    return std::make_unique<Recorder>(Heard, name);
                }};
    }

    // The `::` is needed because the fixture's own Held hides the global one. `at` is the clip's
    // place on the scale of the state's blend parameter.
    StateGraph::Motion Clip(std::string_view json, float at = 0) const {
        return {std::make_shared<AnimationClip>(::Held(Json::Parse(json)), Graph.Bones), at};
    }

    /// Holds both arms at `x`, the right one mirrored.
    StateGraph::Motion Held(int x, float at = 0) const {
        return Clip(R"({"length": 1, "symmetric": true, "keys": [{"time": 0, "move": {"LeftArm": [)" +
                        std::to_string(x) + ", 0, 0]}}]}",
                    at);
    }

    StateMachine& Start() { return Figure.Add<StateMachine>(std::make_shared<StateGraph>(Graph)); }
    float X(std::string_view bone) const { return Figure.FindChild(bone)->LocalPosition().x; }

    // Empties Heard as it returns it, so the next check sees only what came after.
    Calls Frame() {
        RunFrames();
        return std::exchange(Heard, {});
    }

    StateGraph Graph;
    SceneObject& Figure = Scene::Create("figure");
    Calls Heard;
};

TEST_F(StateMachineTest, ATriggerHoldsUntilUsedAndEveryLayerSeesIt) {
    const StateGraph::Transition go{"B", {Condition::Is("Go"), Condition::Is("Open")}};
    Graph.Layers = {{.States = {Recorded("A", {go}), Recorded("B")}}, {.States = {{"A"}, {"B"}}, .FromAnyState = {go}}};
    StateMachine& machine = Start();
    // Open is still false, so the trigger waits through two frames. Both layers then use it in the
    // same frame, so it may be cleared only after each has looked.
    machine.SetTrigger("Go");
    EXPECT_THAT(Frame(), ElementsAre("enter A", "update A"));
    EXPECT_THAT(Frame(), ElementsAre("update A"));

    machine.SetBool("Open", true);
    EXPECT_THAT(Frame(), ElementsAre("exit A", "enter B", "update B"));
    EXPECT_EQ(machine.StateName(1), "B");
    EXPECT_FALSE(machine.GetBool("Go"));
    EXPECT_TRUE(machine.GetBool("Open"));
}

TEST_F(StateMachineTest, TheFirstDueTransitionDecidesEvenWhenItStays) {
    // The second rule leads to A, where the machine already is, and does not restart it. It still
    // ends the search, so the unconditional rule to B behind it is not reached.
    Graph.Layers = {{.States = {Recorded("A"), Recorded("B")},
                     .FromAnyState = {{.To = "A", .When = {Condition::Is("Go")}, .Restarts = true},
                                      {"A", {Condition::Not("Open")}},
                                      {"B"}}}};
    StateMachine& machine = Start();
    Frame();
    EXPECT_THAT(Frame(), ElementsAre("update A"));
    machine.SetTrigger("Go");
    EXPECT_THAT(Frame(), ElementsAre("exit A", "enter A", "update A"));
}

TEST_F(StateMachineTest, ClipEventsComeOnceALapAtAnySpeed) {
    Graph.Layers = {{.States = {{.Name = "Once",
                                 .Motions = {Clip(R"({"length": 0.5, "events": {"first": 0, "last": 0.5}})")},
                                 .Transitions = {{.To = "Loop", .After = 1.0f}}},
                                {.Name = "Loop",
                                 .Motions = {Clip(R"({"length": 0.1, "loops": true, "events": {"lap": 0.05}})")}}}}};
    StateMachine& machine = Start();
    machine.ClipEvent.Subscribe([this](std::string_view name) { Heard.emplace_back(name); });
    machine.SetSpeed(2);
    EXPECT_THAT(Frame(), ElementsAre("first"));
    // At double speed the 14 frames up to the next check cover about 0.47 of the clip's 0.5
    // seconds, so its last event is still to come.
    RunFrames(12);
    EXPECT_THAT(Frame(), IsEmpty());
    Runtime().RunFrame(0.3);
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("last"));
    // Counts as 0.3 seconds at double speed, which is three laps of 0.1, so a single long frame
    // has to raise the event three times.
    Runtime().RunFrame(0.15);
    EXPECT_THAT(Heard, ElementsAre("lap", "lap", "lap"));
}

TEST_F(StateMachineTest, LayersMixWithinTheirMasksAndTransitionsFade) {
    Graph.Layers = {
        {.States = {{"Mixed", {Held(0), Held(4, 1), Held(12, 2)}, "Mix", {{"Far", {Condition::Is("Go")}, 1}}},
                    {"Far", {Held(20)}}}},
        {.States = {{"Over", {Held(-8)}}}, .Mask = {"RightArm"}, .Weight = 0}};
    StateMachine& machine = Start();
    machine.SetFloat("Mix", 1.5f);
    machine.SetLayerWeight(1, 0.25f);
    RunFrames();
    // Mix at 1.5 is halfway between the clips at 1 and 2: (4 + 12) / 2 = 8, and -8 for the
    // mirrored right arm. The upper layer reaches that arm alone, where its -8 is mirrored to 8,
    // and at weight 0.25 gives -8 * 0.75 + 8 * 0.25 = -4.
    EXPECT_FLOAT_EQ(X("LeftArm"), 8);
    EXPECT_FLOAT_EQ(X("RightArm"), -4);
    EXPECT_FLOAT_EQ(Figure.Child(0).LocalPosition().y, 1);

    machine.SetTrigger("Go");
    // Half of the one-second fade: 8 + (20 - 8) / 2 = 14.
    RunFrames(30);
    EXPECT_NEAR(X("LeftArm"), 14, 0.01f);
}

TEST_F(StateMachineTest, DisablingFreezesButANewActivationStartsAfresh) {
    Graph.Layers = {{.States = {Recorded("A", {{"B", {Condition::Is("Open")}}}), {"B", {Held(3)}}}}};
    StateMachine& machine = Start();
    machine.SetBool("Open", true);
    Frame();
    machine.SetEnabled(false);
    Figure.Child(0).SetLocalPosition({7, 0, 0});
    Frame();
    EXPECT_EQ(X("LeftArm"), 7);
    machine.SetEnabled(true);
    Frame();
    EXPECT_EQ(X("LeftArm"), 3);

    // The order matters: the machine is switched on while its figure is inactive, so it is the
    // figure's activation that starts it, from A, with Open back at false and the arm at rest.
    machine.SetEnabled(false);
    Figure.SetActive(false);
    machine.SetEnabled(true);
    Figure.SetActive(true);
    EXPECT_THAT(Frame(), ElementsAre("disable A", "enter A", "update A"));
    EXPECT_FALSE(machine.GetBool("Open"));
    EXPECT_EQ(X("LeftArm"), 0);
}

} // namespace
