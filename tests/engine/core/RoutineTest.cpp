/*
 * Runs coroutines frame by frame and counts their steps to show when they start, wait and end. A
 * bare routine goes to Routines::Start, while one started through a component also ends with that
 * component's activity. The steps are counted through pointers to the test's locals, which outlive
 * the frames run here.
 */
#include "engine/core/Routines.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <stdexcept>

using namespace Engine;

namespace {

using RoutineTest = EngineTest;

Routine SetAfter(Wait wait, bool* done) {
    co_await wait;
    *done = true;
}

Routine Append(std::string* trace, std::string text) {
    *trace += text;
    co_await NextFrame();
    *trace += text;
}

class Counter : public Component {
public:
    Routine Count(int* steps) {
        for (;;) {
            ++*steps;
            // Open stays true in these tests, so the wait costs one frame and the loop counts once
            // at the start and once a frame.
            co_await Until([this] { return Open; });
        }
    }

    Routine StopItself(int* steps) {
        co_await NextFrame();
        // Stopping does not cut off the step that is running: the next line still counts, and the
        // routine ends at the wait after it.
        StopAllRoutines();
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }

    bool Open = true;
};

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsOnly) {
    bool scaled = false, real = false, fixed = false;
    Time::SetScale(0);
    Routines::Start(SetAfter(Seconds(0.5f), &scaled));
    Routines::Start(SetAfter(RealSeconds(0.5f), &real));
    Routines::Start(SetAfter(NextFixedUpdate(), &fixed));
    // Frames last 1/60 s, so 29 make 0.483 s and the 30th reaches 0.5 s. At scale 2 below, 15
    // frames are enough.
    RunFrames(29);
    EXPECT_FALSE(real);
    RunFrames();
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled || fixed);

    Time::SetScale(2);
    RunFrames(15);
    EXPECT_TRUE(scaled && fixed);
}

TEST_F(RoutineTest, FirstStepRunsAtOnceAndNestedRoutinesRunToTheirEnd) {
    std::string trace;
    // The text comes as a parameter, not a capture: the lambda is a temporary that is gone before
    // the routine resumes, while parameters live in the coroutine's frame.
    Routines::Start([](std::string* text) -> Routine {
        co_await Append(text, "a");
        co_await Append(text, "b");
    }(&trace));
    EXPECT_EQ(trace, "a");
    RunFrames();
    EXPECT_EQ(trace, "aab");
    RunFrames();
    EXPECT_EQ(trace, "aabb");
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutineTest, AComponentsRoutinesSurviveDisablingButNotDeactivation) {
    int steps = 0;
    auto& counter = Scene::Create("Counter").Add<Counter>();
    counter.StartRoutine(counter.Count(&steps));
    counter.SetEnabled(false);
    RunFrames();
    counter.Owner().SetActive(false);
    counter.Owner().SetActive(true);
    RunFrames();
    // One step at the start and one while disabled; the frame after reactivation adds none.
    EXPECT_EQ(steps, 2);

    counter.StartRoutine(counter.StopItself(&steps));
    RunFrames(3);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, AMethodEndsWithItsObjectWhoeverRunsIt) {
    int steps = 0;
    auto& counter = Scene::Create("Counter").Add<Counter>();
    const RoutineId id = Routines::Start(counter.Count(&steps));
    counter.Owner().Destroy();
    RunFrames(3);
    // The second step falls in the frame after Destroy, which therefore ends the object no sooner
    // than that frame's routines have run.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(Routines::IsRunning(id));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutine) {
    bool done = false;
    const RoutineId failing = Routines::Start([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("expected by the test");
    }());
    Routines::Start(SetAfter(NextFrame(), &done));
    ExpectCaughtExceptions(1);
    RunFrames();
    EXPECT_FALSE(Routines::IsRunning(failing));
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, TheNameTellsMethodsApartButNotObjects) {
    Counter first, second;
    // The null pointers are never followed, as a routine's body does not begin until something
    // starts it.
    EXPECT_EQ(first.Count(nullptr).Name(), second.Count(nullptr).Name());
    EXPECT_NE(first.Count(nullptr).Name(), first.StopItself(nullptr).Name());
    EXPECT_THAT(std::string(first.Count(nullptr).Name()), testing::HasSubstr("Counter::Count"));
}

} // namespace
