#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

class SceneObject;

enum class LoopMode { Restart, Yoyo };

/// A handle to a value that moves over time: `Tween::Scale(badge, Vec3(1), 0.3f).WithEase(Ease::OutBack)`.
///
/// A tween begins with the next tween phase and reads its starting value when its delay is over. It keeps running
/// while its target is inactive and dies, without callbacks, when the target is destroyed; so its callbacks may capture
/// the target. Every operation is harmless on an empty handle or a tween that has ended.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// Calls `apply` with the eased progress, last with exactly 1. `target` may be null.
    static Tween Run(const Object* target, float seconds, std::function<void(float progress)> apply);

    /// Moves a value from what `get` returns at the beginning to exactly `to`.
    template <class T, class Get, class Set>
    static Tween To(const Object* target, Get get, Set set, T to, float seconds) {
        return Run(target, seconds, [get, set, to, from = T(), begun = false](float progress) mutable {
            if (!std::exchange(begun, true))
                from = get();
            set(progress == 1.0f ? to : Math::LerpUnclamped(from, to, progress));
        });
    }

    /// Calls back after that long.
    static Tween Delay(const Object* target, float seconds, std::function<void()> callback);

    static Tween Move(SceneObject& object, Vec3 position, float seconds);
    static Tween LocalMove(SceneObject& object, Vec3 position, float seconds);
    static Tween Scale(SceneObject& object, Vec3 scale, float seconds);

    /// Turns the shorter way.
    static Tween LocalRotate(SceneObject& object, Quat rotation, float seconds);

    /// Ends every tween of that target where it is, without callbacks.
    static void KillAll(const Object& target);
    static bool AnyOn(const Object& target);
    static int Count();

    Tween WithEase(Ease ease) const; ///< Out-quad unless set.
    Tween WithDelay(float seconds) const;
    Tween WithLoops(int count, LoopMode mode = LoopMode::Restart) const; ///< Each way of a yo-yo is one loop.
    Tween InRealTime(bool realTime = true) const;

    Tween OnStart(std::function<void()> callback) const; ///< When the delay is over.
    Tween OnLoop(std::function<void()> callback) const;  ///< After each loop, the last included.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;

    /// Ends it where it is, without callbacks.
    void Kill() const;

    struct State;

private:
    template <class Change>
    Tween Changed(Change change) const;

    std::weak_ptr<State> _state;
};

} // namespace Engine
