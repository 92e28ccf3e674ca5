/*
 * Drives the static scheduler frame by frame and checks when routines start, end and give up their
 * keys. Counter and the two failing routines supply the bodies; their side effects and the
 * recorded callbacks show what ran. A started body runs only in a later frame, so the tests must
 * run frames before they read a result.
 */
#include "framework/CoroutineController.h"

#include "engine/core/Time.h"
#include "framework/CoroutineWorker.h"
#include "framework/dev/OrvCoroutineDemo.h"
#include "support/EngineTest.h"
#include "support/LoggedLines.h"

using namespace Engine;
using namespace Orvanta;
using testing::ElementsAre;

namespace {

using CoroutineControllerTest = EngineTest;
using Scheduler = CoroutineController;

struct Counter : Object {
    Routine Tick() {
        while (true) {
            ++Ticks;
            co_await NextFrame();
        }
    }

    Routine TickOnce() {
        ++Ticks;
        co_return;
    }

    int Ticks = 0;
};

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("announced failure");
}

Routine FailInside() {
    co_await Fail();
}

TEST_F(CoroutineControllerTest, AMethodHasOneKeyAndStartsAFrameLate) {
    const LoggedLines log;
    Counter first;
    Counter second;
    Scheduler::StartCoroutine(first.Tick());
    Scheduler::StartCoroutine(second.Tick());
    Scheduler::StartCoroutine(second.TickOnce());
    EXPECT_EQ(first.Ticks, 0);
    RunFrames(3);
    // The key comes from the method and not from the object: second.Tick() was refused while
    // first.Tick() ran, and naming it here stops the routine of first at 3 ticks. The routine
    // passed serves only as a name; its body does not run.
    Scheduler::StopCoroutine(second.Tick());
    RunFrames(3);
    EXPECT_EQ(first.Ticks, 3);
    EXPECT_EQ(second.Ticks, 1);
    EXPECT_EQ(log.Count("Coroutine ALREADY exists!"), 1);
    EXPECT_THAT(CoroutineWorker::Instance().ActiveCoroutines, testing::IsEmpty());
}

TEST_F(CoroutineControllerTest, OverridingEndsTheOldBeforeTheNewStarts) {
    Counter counter;
    std::vector<std::string> events;
    Scheduler::StartCoroutine(counter.Tick(), "key", false,
                              [&](bool stopped) { events.emplace_back(stopped ? "told stopped" : "told done"); });
    Scheduler::CoroutineStarted.Subscribe(&counter, [&](OrvCoroutine&) { events.emplace_back("started"); });
    Scheduler::CoroutineFinished.Subscribe(&counter, [&](OrvCoroutine&, bool) { events.emplace_back("finished"); });
    Scheduler::StartCoroutine(counter.Tick(), "key", true);
    RunFrames(2);
    // The old routine's end is announced before the new one's start, and its own callback comes
    // last.
    EXPECT_THAT(events, ElementsAre("finished", "started", "told stopped"));
    EXPECT_TRUE(Scheduler::IsCoroutineRunning("key"));
}

TEST_F(CoroutineControllerTest, ARoutineCanBeReplacedFromItsOwnCallback) {
    Counter counter;
    Scheduler::StartCoroutine(counter.TickOnce(), "key", false, [&](bool stopped) {
        EXPECT_FALSE(stopped || Scheduler::IsCoroutineRunning("key"));
        Scheduler::StartCoroutine(counter.Tick(), "key", true);
    });
    RunFrames(3);
    // One tick from TickOnce and two from its replacement, which first runs in the frame after the
    // callback.
    EXPECT_EQ(counter.Ticks, 3);
    EXPECT_TRUE(Scheduler::IsCoroutineRunning("key"));
}

TEST_F(CoroutineControllerTest, AFailureOrTheOwnersEndFreesTheKey) {
    ExpectCaughtExceptions(2);
    Scheduler::StartCoroutine(Fail(), "direct");
    Scheduler::StartCoroutine(FailInside(), "nested");
    {
        // The owner dies at the end of the block with its routine still waiting, so the scheduler
        // must end a routine that would otherwise use a dead object.
        Counter owner;
        Scheduler::StartCoroutine(owner.Tick(), "owned");
        RunFrames(1);
    }
    RunFrames(3);
    Counter counter;
    // A key still in use would refuse its routine, so three ticks show that all three keys are
    // free.
    for (const char* key : {"direct", "nested", "owned"})
        Scheduler::StartCoroutine(counter.TickOnce(), key);
    RunFrames();
    EXPECT_EQ(counter.Ticks, 3);
}

TEST_F(CoroutineControllerTest, DelaysAreRealUnlessAskedAndRefuseAKeyInUse) {
    std::string ran;
    const auto note = [&](char letter) { return [&ran, letter] { ran += letter; }; };
    // At scale 0 scaled time stands still, so only the real delay can end; s follows once the
    // scale is 1. Both x calls find the key "scaled" taken and are refused, not queued.
    Time::SetScale(0);
    Scheduler::DoAfterGivenTime(0.5f, note('r'));
    Scheduler::DoAfterGivenTime(0.5f, note('s'), "scaled", false, false);
    Scheduler::DoAfterFixedUpdate(note('x'), "scaled");
    Scheduler::DoAfterCondition([] { return true; }, note('x'), "scaled");
    RunSeconds(1);
    EXPECT_EQ(ran, "r");
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(ran, "rs");
}

TEST_F(CoroutineControllerTest, AStoppedConditionIsNeverAskedAgain) {
    int asked = 0;
    Scheduler::DoAfterCondition([&] { return ++asked < 0; }, [] { FAIL(); }, "wait");
    RunFrames(3);
    Scheduler::StopCoroutine("wait");
    RunFrames(3);
    // Of the three frames before the stop one passes without asking, and the three after it add
    // nothing.
    EXPECT_EQ(asked, 2);
}

TEST_F(CoroutineControllerTest, TheSampleDoesWhatItSays) {
    const LoggedLines log;
    Scene::Create("Demo").Add<OrvCoroutineDemo>();
    RunSeconds(21);
    EXPECT_EQ(log.Count("W/O Key #1"), 2);
    EXPECT_EQ(log.Count("W Key #3"), 1);
    EXPECT_EQ(log.Count("#4") + log.Count("NOT"), 0);
    EXPECT_EQ(log.Lines.back(), "RoutineWillDieItSelf died by itself. IsStopped: False");
}

} // namespace
