/*
 * Keeps the started routines in one list and steps them at the moments that the runtime passes to
 * `Resume`. `Start` runs a routine to its first wait; after that `IsDue` decides when the wait is
 * over and `Advance` runs on to the next one. Stopping only marks a run as ended, and `Sweep`
 * removes it after the pass, so the list does not shrink while it is being walked.
 */
#include "engine/core/Routines.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace Engine::Routines {
namespace {

/// Keeps a wait of a whole number of frames from missing its frame by a rounding error.
constexpr double Tolerance = 1e-5;

struct Run {
    RoutineId Id = RoutineId::None;
    Ref<const Object> Host;
    bool HasHost = false;
    bool Ended = false;
    std::vector<std::shared_ptr<Routine>> Stack; ///< Each routine waits for the one after it.
    std::int64_t WaitingSinceFrame = 0;
    double Deadline = 0;

    bool Alive() const { return !Ended && (!HasHost || Host); }
};

struct Scheduler {
    // Held by pointer, so that a `Run` stays in place when a routine starts another and the list
    // grows.
    std::vector<std::unique_ptr<Run>> Runs; ///< In the order of their ids.
    std::uint64_t LastId = 0;
};

std::vector<std::unique_ptr<Run>>& Runs() {
    return Global<Scheduler>().Runs;
}

// The binary search relies on ids that rise along the list, which `Start` keeps by appending.
Run* Find(RoutineId id) {
    const auto run = std::ranges::lower_bound(Runs(), id, {}, [](const auto& each) { return each->Id; });
    return run != Runs().end() && (*run)->Id == id ? run->get() : nullptr;
}

// Steps the innermost routine until it waits for something other than a routine. One that ends is
// popped and its caller goes on at once, without losing a frame. `Alive` is tested each time round
// because a step may stop the run or destroy its host.
void Advance(Run& run) {
    while (run.Alive()) {
        if (!run.Stack.back()->Advance()) {
            run.Stack.pop_back();
            run.Ended |= run.Stack.empty();
            continue;
        }
        const Wait& wait = run.Stack.back()->CurrentWait();
        if (wait.Kind == Wait::Kinds::Routine) {
            run.Stack.push_back(wait.Inner);
            continue;
        }
        run.WaitingSinceFrame = Time::Frame();
        run.Deadline = (wait.Kind == Wait::Kinds::RealTime ? Time::RealTime() : Time::GameTime()) + wait.Seconds;
        return;
    }
}

bool IsDue(const Run& run, Moment moment) {
    const Wait& wait = run.Stack.back()->CurrentWait();
    if (wait.Kind == Wait::Kinds::FixedUpdate)
        return moment == Moment::FixedUpdate;
    if (wait.Kind == Wait::Kinds::EndOfFrame)
        return moment == Moment::EndOfFrame;
    // A wait never ends in the frame it began, so even `Seconds(0)` lasts until the next one.
    if (moment != Moment::Update || run.WaitingSinceFrame == Time::Frame())
        return false;
    // Counts as due without calling the condition, which may use the owner that is gone.
    if (wait.HasOwner && !wait.Owner)
        return true;
    switch (wait.Kind) {
    case Wait::Kinds::GameTime: return Time::GameTime() + Tolerance >= run.Deadline;
    case Wait::Kinds::RealTime: return Time::RealTime() + Tolerance >= run.Deadline;
    case Wait::Kinds::Condition: return wait.Condition();
    default: return true;
    }
}

// The destructors of a routine's locals may start or stop others, so they run once the list is in order again.
void Sweep() {
    std::vector<std::unique_ptr<Run>> ended;
    for (std::unique_ptr<Run>& run : Runs()) {
        if (!run->Alive())
            ended.push_back(std::move(run));
    }
    std::erase(Runs(), nullptr);
}

} // namespace

RoutineId Start(Routine routine, const Object* host) {
    const RoutineId id{++Global<Scheduler>().LastId};
    Run& run = *Runs().emplace_back(std::make_unique<Run>(Run{id, host, host != nullptr}));
    run.Stack.push_back(std::make_shared<Routine>(std::move(routine)));
    if (!Log::Catching([&] { Advance(run); }))
        run.Ended = true;
    return id;
}

void Stop(RoutineId id) {
    if (Run* run = Find(id))
        run->Ended = true;
}

void StopAll(const Object& host) {
    for (const std::unique_ptr<Run>& run : Runs())
        run->Ended |= run->Host == &host;
}

bool IsRunning(RoutineId id) {
    const Run* run = Find(id);
    return run && run->Alive();
}

int Count() {
    return static_cast<int>(std::ranges::count_if(Runs(), [](const auto& run) { return run->Alive(); }));
}

void Resume(Moment moment) {
    // The count is taken first, so routines started during the pass are not resumed in it.
    for (std::size_t i = 0, count = Runs().size(); i < count; ++i) {
        Run& run = *Runs()[i];
        const bool sound = Log::Catching([&] {
            if (run.Alive() && IsDue(run, moment))
                Advance(run);
        });
        run.Ended |= !sound;
    }
    Sweep();
}

void Clear() {
    // Destroying routines may start new ones. Those go into the fresh list, and the loop clears
    // them too.
    while (!Runs().empty())
        std::exchange(Runs(), {});
}

} // namespace Engine::Routines
