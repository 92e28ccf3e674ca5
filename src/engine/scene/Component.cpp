/*
 * Carries a component through its callbacks. SetEnabled and Retire change a switch, and Reconcile
 * then runs whatever separates the present state from the wanted one.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_created)
        Reconcile();
}

void Component::Destroy() {
    Scene::Current()._doomedComponents.emplace_back(this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!_owner->ActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object " + _owner->Name());
        return RoutineId::None;
    }
    _hostsRoutines = true;
    return Routines::Start(std::move(routine), this);
}

void Component::Reconcile() {
    // Evaluated anew at each use, because OnCreate may itself deactivate the object or retire the
    // component.
    const auto active = [this] { return _owner->ActiveInHierarchy() && !_retired; };
    if (active() && !_created) {
        _created = true;
        Scene::Current().Register(*this);
        Log::Catching([this] { OnCreate(); });
    }
    if (!active() && std::exchange(_hostsRoutines, false))
        StopAllRoutines();

    if (const bool live = active() && _enabled; live != _live) {
        // Stored before the callback runs, so a nested Reconcile does not repeat it.
        _live = live;
        if (live && !_started)
            Scene::Current()._awaitingStart.emplace_back(this);
        Log::Catching([&] { live ? OnEnable() : OnDisable(); });
    }
}

void Component::Retire() {
    // A component doomed both by itself and with its object gets OnDestroy only once.
    if (std::exchange(_retired, true))
        return;
    Reconcile();
    if (_created)
        Log::Catching([this] { OnDestroy(); });
}

} // namespace Engine
