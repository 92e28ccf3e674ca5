/*
 * Runs an endless scale tween while the lock is free, and puts the scale back to 1 when it is
 * held.
 */
#include "ui/elements/PulseAnimationBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Game {
using namespace Engine;

void PulseAnimationBehaviour::OnCreate() {
    _locker.LockStatusChanged.Subscribe(this, [this](bool locked) { InternalEnable(!locked); });
}

void PulseAnimationBehaviour::OnEnable() {
    // The first enabling finds no key to give back, so the lock reports nothing and this call must
    // start the pulse. Later ones give back the key that disabling took.
    InternalEnable(!_locker.IsLocked());
    SetEnable(true, OwnKey("Active"));
}

void PulseAnimationBehaviour::InternalEnable(bool enable) {
    SceneObject& target = *AnimationTarget;
    Tween::KillAll(target);
    if (enable) {
        Tween::Scale(target, Vec3(EndValue), AnimationDuration)
            .WithLoops(Tween::Forever, LoopMode::Yoyo)
            .OnLoop(WhileAlive(this, [this, steps = std::make_shared<int>(0)] {
                // Growing and shrinking are a loop each, so loops 2, 4 and 6 complete a cycle.
                if (++*steps % 2 == 0)
                    AnimationStepCompleted.Raise(*this);
            }));
    } else {
        target.SetLocalScale(Vec3(1));
    }
    EnabledChanged.Raise(*this, enable);
}

} // namespace Game
