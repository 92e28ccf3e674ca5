/*
 * Checks when a state behaviour's enter, update and exit steps run as behaviours are switched off
 * and on. A writer notes each step as one character in a diary that serves as its context, and
 * each frame's notes are compared as a string.
 */
#include "characters/botai/StateMachineExtensions.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Game::StateMachineExtensions;

struct Diary : Object {
    std::string Entries;
};

struct OtherContext : Object {};

class Writer : public Game::StateMachineBehaviour<Diary> {
    void OnStateEntered() override { Context().Entries += "("; }
    void OnStateUpdated() override { Context().Entries += "."; }
    void OnStateExited() override { Context().Entries += ")"; }
};

using StateMachineBehaviourTest = EngineTest;

TEST_F(StateMachineBehaviourTest, TheExitStepRunsOnceForEachHandledEntry) {
    const StateGraph graph{
        .Parameters = {{"In"}},
        .Layers = {{.States = {{"Out"}, {.Name = "In", .Behaviour = [] { return std::make_unique<Writer>(); }}},
                    .FromAnyState = {{"In", {Condition::Is("In")}}, {"Out"}}}}};
    auto& machine = Scene::Create("bot").Add<StateMachine>(std::make_shared<StateGraph>(graph));
    Diary diary;
    ConfigureAllStateBehaviours(diary, machine);
    // Another context type: the writer must go on working, as the first frame below shows.
    DisableAllStateBehaviours(OtherContext(), machine);
    const auto frame = [&](bool inside) {
        machine.SetBool("In", inside);
        RunFrames();
        return std::exchange(diary.Entries, {});
    };

    EXPECT_EQ(frame(true), "(.");
    // Disabling inside the state still brings the exit step, and leaving the state later adds no
    // second one.
    DisableAllStateBehaviours(diary, machine);
    EXPECT_EQ(frame(true), ")");
    EXPECT_EQ(frame(false), "");

    // Entered while disabled, the state updates once enabled but gets no exit, having had no
    // handled entry.
    EXPECT_EQ(frame(true), "");
    EnableAllStateBehaviours(diary, machine);
    EXPECT_EQ(frame(true), ".");
    EXPECT_EQ(frame(false), "");

    EXPECT_EQ(frame(true), "(.");
    // Deactivating the object runs the exit step at once, without another frame.
    machine.Owner().SetActive(false);
    EXPECT_EQ(diary.Entries, ")");
}

} // namespace
