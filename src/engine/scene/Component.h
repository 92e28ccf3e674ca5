#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routines.h"

namespace Engine {

class Collider;
struct Collision;
class SceneObject;

/// A piece of behaviour on a `SceneObject`, which owns it. Set-up belongs in `OnCreate`, not in the constructor, which
/// runs before the component has an owner. An exception that leaves a callback is logged, and the game goes on.
class Component : public Object {
public:
    SceneObject& Owner() const { return *_owner; }

    /// The component's own switch.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True from `OnEnable` to `OnDisable`: enabled, on an object that is active in the hierarchy.
    bool IsLive() const { return _live; }

    /// Removes the component at the end of the frame.
    void Destroy();

    /// Runs the first step at once. The routine ends when the object is deactivated, but not when the component is
    /// merely disabled. On an inactive object nothing starts.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id) { Routines::Stop(id); }
    void StopAllRoutines() { Routines::StopAll(*this); }

    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Everything destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    /// For created components on active objects, enabled or not.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    /// For live components: the object, or one above it, has a new parent; the object has a new layer.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Scene;
    friend class SceneObject;

    /// Which per-frame callbacks the class overrides; the others cost it nothing.
    struct Ticks {
        bool Fixed = false, Update = false, Late = false;
    };

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the switches now call for.
    void Reconcile();
    void Retire();

    SceneObject* _owner = nullptr;
    Ticks _ticks;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _retired = false;
    bool _hostsRoutines = false;
};

} // namespace Engine
