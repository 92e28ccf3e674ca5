/*
 * Runs timed examples of starting, replacing and stopping coroutines, with the log as the only
 * output. `OnStart` launches two at once and delays the others to 12 and 18 seconds, so that their
 * messages stay apart.
 */
#include "framework/dev/OrvCoroutineDemo.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/CoroutineExtensions.h"

namespace Orvanta {

using namespace Engine;

namespace {

using Scheduler = CoroutineController;

Routine Count(std::string label) {
    // The loop has no end of its own, so the routine runs until it is stopped or replaced.
    for (int count = 1;; ++count) {
        Log::Message(label + std::to_string(count));
        co_await Seconds(1);
    }
}

Routine RoutineWillDieItSelf() {
    co_await Seconds(1);
}

void ShowDerivedKey() {
    Scheduler::StartCoroutine(Count("W/O Key #"));
    Scheduler::DoAfterGivenTime(3, [] {
        Log::Message("OVERRIDE!");
        Scheduler::StartCoroutine(Count("W/O Key #"), true);
    });
    Scheduler::DoAfterGivenTime(6, [] {
        Log::Message("STOP!");
        // The routine passed here only identifies the one to stop; its empty label is never meant
        // to be logged.
        Scheduler::StopCoroutine(Count({}));
    });
}

void ShowStoppedTimer() {
    const auto never = [] { Log::Error("This should NOT be shown!"); };
    Scheduler::DoAfterGivenTime(10, never, "killme");
    // Fires at 9 seconds, one before the timer with the same key is due, so `never` does not run.
    Scheduler::DoAfterGivenTime(9, [] { Scheduler::StopCoroutine("killme"); });
}

void ShowOwnKey() {
    EnumeratorExtensions::StartCoroutine(Count("W Key #"), "myKey");
    // Started at 12 seconds, this stops the count at 15, before the last example begins at 18.
    ActionExtensions::DoAfterGivenTime([] { EnumeratorExtensions::StopCoroutine(Count({}), "myKey"); }, 3);
}

void ShowNaturalEnd() {
    Scheduler::StartCoroutine(RoutineWillDieItSelf(), false, [](bool stopped) {
        Log::Message("RoutineWillDieItSelf died by itself. IsStopped: " + Text::FromBool(stopped));
    });
}

} // namespace

void OrvCoroutineDemo::OnStart() {
    ShowDerivedKey();
    ShowStoppedTimer();
    Scheduler::DoAfterGivenTime(12, ShowOwnKey);
    Scheduler::DoAfterGivenTime(18, ShowNaturalEnd);
}

} // namespace Orvanta
