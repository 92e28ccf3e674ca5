/*
 * Runs tweens from one global list, whose shared pointers own the states; a handle holds a weak
 * one and keeps nothing alive. `Run` appends a state, the setters change it through `Changed`, and
 * the tween phase advances each living one. Within a state the order is `Started`, then `Apply`
 * and `Looped` for each loop reported, then `Completed`. Whatever ends a tween only marks it or
 * clears its target; its entry is erased after the whole list has been advanced.
 */
#include "engine/tween/Tween.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Engine {

struct Tween::State {
    // `Run` fills the first four fields by position, so their order must stay.
    Ref<const Object> Target;
    bool HasTarget = false;
    float Duration = 0;
    std::function<void(float)> Apply;
    std::function<void()> Started, Looped, Completed;
    Ease Curve = Ease::OutQuad;
    LoopMode Mode = LoopMode::Restart;
    int Loops = 1;
    int LoopsDone = 0;
    float Delay = 0;
    // Counts the delay too. A double, since a float would round off more of each frame's step as
    // the sum grows.
    double Elapsed = 0;
    bool RealTime = false;
    bool Begun = false;
    bool Ended = false;

    // `HasTarget` tells a tween that never had a target, which runs on, from one whose target is
    // gone.
    bool Alive() const { return !Ended && (!HasTarget || Target); }
    void Show(int loop, float t) const {
        // Odd yo-yo loops walk the same curve backwards: loop 1 at `t` 0.25 shows the curve at
        // 0.75, and ends at 0.
        Apply(Evaluate(Curve, Mode == LoopMode::Yoyo && loop % 2 == 1 ? 1.0f - t : t));
    }
    void Advance();
};

namespace {

/// Keeps a tween of a whole number of frames from missing its last frame by a rounding error.
constexpr double Tolerance = 1e-6;

// By value: a callback may replace itself.
void Call(std::function<void()> callback) {
    if (callback)
        callback();
}

struct Tweener {
    std::vector<std::shared_ptr<Tween::State>> Tweens;

    Tweener() {
        FrameLoop::Add(Phase::Tweens, [this] { Advance(); });
    }

    void Advance() {
        // Callbacks may start tweens, which can reallocate the vector: hence an index, and a count
        // taken beforehand that leaves new ones to the next phase. The reference holds, as states
        // live on the heap and none is erased inside the loop.
        for (std::size_t i = 0, count = Tweens.size(); i < count; ++i) {
            Tween::State& tween = *Tweens[i];
            if (tween.Alive() && !Log::Catching([&] { tween.Advance(); }))
                tween.Ended = true;
        }
        std::erase_if(Tweens, [](const auto& tween) { return !tween->Alive(); });
    }
};

} // namespace

void Tween::State::Advance() {
    const float step = RealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Elapsed += step;
    const double running = Elapsed - Delay;
    // A paused clock shows and calls nothing, but a tween without duration needs no time and goes
    // on.
    if ((step == 0.0f && Duration > 0.0f) || running + Tolerance < 0)
        return;
    if (!std::exchange(Begun, true))
        Call(Started);

    // A long frame may pass several ends of a loop; of an endless tween's, only the last is reported.
    const double passed = Duration > 0.0f ? (running + Tolerance) / Duration : std::max(Loops, LoopsDone + 1);
    // Without duration, all counted loops are due at once, and an endless tween gets one a frame.
    // The cap keeps the cast within an int.
    const int loopsDue = static_cast<int>(std::min<double>(passed, Loops == Forever ? 1e9 : Loops));
    // At 1.75 s of an endless 0.5 s loop, 3 loops are due: the count jumps to 2, loop 2 shows its
    // end, and loop 3 then shows 0.5.
    if (Loops == Forever)
        LoopsDone = std::max(LoopsDone, loopsDue - 1);
    // Tested before each loop and again after the last, since a callback may kill the tween or
    // destroy its target.
    while (Alive() && LoopsDone < loopsDue) {
        Show(LoopsDone++, 1.0f);
        Call(Looped);
    }
    if (!Alive())
        return;
    if (LoopsDone == Loops) {
        // Set before the call, so the callback already finds the tween inactive.
        Ended = true;
        Call(Completed);
    } else if (Duration > 0.0f) {
        // The tolerance can finish a loop a hair early and make this slightly negative; `Evaluate`
        // turns that into 0.
        Show(LoopsDone, static_cast<float>(running / Duration - LoopsDone));
    }
}

Tween Tween::Run(const Object* target, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween._state = Global<Tweener>().Tweens.emplace_back(
        std::make_shared<State>(State{target, target != nullptr, seconds, std::move(apply)}));
    return tween;
}

Tween Tween::Delay(const Object* target, float seconds, std::function<void()> callback) {
    // The empty lambda is needed: `Show` calls `Apply` unchecked, and an empty function would
    // throw.
    return Run(target, seconds, [](float) {}).OnComplete(std::move(callback));
}

Tween Tween::Move(SceneObject& object, Vec3 position, float seconds) {
    return To(
        &object, [&object] { return object.Position(); }, [&object](Vec3 value) { object.SetPosition(value); },
        position, seconds);
}

Tween Tween::LocalMove(SceneObject& object, Vec3 position, float seconds) {
    return To(
        &object, [&object] { return object.LocalPosition(); },
        [&object](Vec3 value) { object.SetLocalPosition(value); }, position, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec3 scale, float seconds) {
    return To(
        &object, [&object] { return object.LocalScale(); }, [&object](Vec3 value) { object.SetLocalScale(value); },
        scale, seconds);
}

Tween Tween::LocalRotate(SceneObject& object, Quat rotation, float seconds) {
    return Run(&object, seconds, [&object, rotation, from = Quat(), begun = false](float progress) mutable {
        // Read at the first call rather than at creation, so changes made during the delay count.
        if (!std::exchange(begun, true))
            from = object.LocalRotation();
        object.SetLocalRotation(progress == 1.0f ? rotation : glm::normalize(glm::slerp(from, rotation, progress)));
    });
}

void Tween::KillAll(const Object& target) {
    // Only marks them, so a callback may call this while the list is being advanced.
    for (const std::shared_ptr<State>& tween : Global<Tweener>().Tweens)
        tween->Ended |= tween->Target == &target;
}

bool Tween::AnyOn(const Object& target) {
    return std::ranges::any_of(Global<Tweener>().Tweens,
                               [&](const auto& tween) { return tween->Alive() && tween->Target == &target; });
}

int Tween::Count() {
    // Includes tweens that have ended but await the next phase's clean-up.
    return static_cast<int>(Global<Tweener>().Tweens.size());
}

template <class Change>
Tween Tween::Changed(Change change) const {
    if (const std::shared_ptr<State> state = _state.lock())
        change(*state);
    return *this;
}

Tween Tween::WithEase(Ease ease) const {
    return Changed([&](State& state) { state.Curve = ease; });
}
Tween Tween::WithDelay(float seconds) const {
    // On a running tween this shifts progress: with 0.4 s elapsed, a new delay of 0.3 s leaves 0.1
    // s run.
    return Changed([&](State& state) { state.Delay = seconds; });
}
Tween Tween::InRealTime(bool realTime) const {
    return Changed([&](State& state) { state.RealTime = realTime; });
}

Tween Tween::WithLoops(int count, LoopMode mode) const {
    return Changed([&](State& state) {
        // Any negative count means endless, and 0 becomes 1.
        state.Loops = count < 0 ? Forever : std::max(count, 1);
        state.Mode = mode;
    });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return Changed([&](State& state) { state.Started = std::move(callback); });
}
Tween Tween::OnLoop(std::function<void()> callback) const {
    return Changed([&](State& state) { state.Looped = std::move(callback); });
}
Tween Tween::OnComplete(std::function<void()> callback) const {
    return Changed([&](State& state) { state.Completed = std::move(callback); });
}

bool Tween::IsActive() const {
    const std::shared_ptr<State> state = _state.lock();
    return state && state->Alive();
}

void Tween::Kill() const {
    Changed([](State& state) { state.Ended = true; });
}

} // namespace Engine
