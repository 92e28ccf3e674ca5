#pragma once

#include "engine/scene/Component.h"
#include "ui/elements/Locker.h"

namespace Game {

/// Makes its target grow and shrink for as long as no key is held against it.
class PulseAnimationBehaviour : public Engine::Component {
public:
    Engine::Event<PulseAnimationBehaviour&> AnimationStepCompleted; ///< After each full cycle.
    Engine::Event<PulseAnimationBehaviour&, bool> EnabledChanged;   ///< Each time it is started or stopped.

    Engine::Ref<Engine::SceneObject> AnimationTarget;
    float EndValue = 1.1f;          ///< The scale at the top.
    float AnimationDuration = 1.0f; ///< Seconds each way.

    /// Gives the key back, or takes it.
    void SetEnable(bool enable, const std::string& hash) { _locker.Lock(!enable, hash); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { SetEnable(false, OwnKey("Active")); }
    virtual void InternalEnable(bool enable);

    std::string OwnKey(const char* reason) const { return std::to_string(InstanceId()) + reason; }

private:
    Locker _locker;
};

} // namespace Game
