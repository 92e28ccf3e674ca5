/*
 * Owns the object tree and calls the components in it. Register files a component under the
 * callbacks it overrides, Tick walks such a list, and RunStarts gives OnStart to those that have
 * newly gone live. Destruction is deferred: objects and components wait in the doomed lists until
 * DestroyDoomed runs their callbacks and then frees them. The lists hold Refs, which are tested
 * before use because a callback may change what exists.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace Engine {

Scene::Scene()
    : _root(new SceneObject("Scene", nullptr, true)), _workshop(new SceneObject("Workshop", nullptr, false)) {}

Scene::~Scene() {
    delete _workshop;
    delete _root;
}

Scene& Scene::Current() {
    return Global<Scene>();
}

SceneObject& Scene::Create(std::string name) {
    return Current()._root->AddChild(std::move(name));
}

SceneObject& Scene::Build(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& builder) {
    SceneObject& object = Current()._workshop->AddChild(std::move(name));
    try {
        // Under the inactive workshop Reconcile creates and enables nothing, so the builder can
        // finish its work before any OnCreate runs. SetParent then moves the object to where it
        // may become active.
        builder(object);
    } catch (...) {
        object.Destroy();
        throw;
    }
    object.SetParent(parent);
    return object;
}

void Scene::Register(Component& component) {
    if (component._ticks.Fixed)
        _fixedUpdates.emplace_back(&component);
    if (component._ticks.Update)
        _updates.emplace_back(&component);
    if (component._ticks.Late)
        _lateUpdates.emplace_back(&component);
}

void Scene::RunStarts() {
    // Goes by index and rereads the size, because OnStart may enable further components; these
    // join the end of the list and start in the same pass.
    for (std::size_t i = 0; i < _awaitingStart.size(); ++i) {
        Component* component = _awaitingStart[i].Get();
        // One that was disabled while waiting keeps _started false, and Reconcile queues it again
        // when it next goes live. One queued twice starts once.
        if (component && component->_live && !std::exchange(component->_started, true))
            Log::Catching([component] { component->OnStart(); });
    }
    _awaitingStart.clear();
}

void Scene::Tick(ComponentList& components, void (Component::*callback)()) {
    RunStarts();
    bool anyGone = false;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        anyGone |= !component;
        // A component that goes live during this loop has not started yet, so it is passed over
        // until a later tick.
        if (component && component->_live && component->_started)
            Log::Catching([&] { (component->*callback)(); });
    }
    // Dead entries are removed after the loop, since erasing within it would shift the indices.
    if (anyGone)
        std::erase(components, nullptr);
}

void Scene::Broadcast(const std::function<void(Component&)>& callback) {
    for (Component* component : _root->ComponentsBelow(Search::Active)) {
        if (component->_created && component->Owner().ActiveInHierarchy())
            Log::Catching([&] { callback(*component); });
    }
}

void Scene::DestroyDoomed() {
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        // Takes the batch out first, so that anything doomed by its callbacks lands in the emptied
        // lists and gets a further round.
        const ComponentList components = std::exchange(_doomedComponents, {});
        const std::vector<Ref<SceneObject>> objects = std::exchange(_doomedObjects, {});

        // First every callback, then the memory: a callback may still follow any handle of the batch.
        for (const Ref<SceneObject>& object : objects) {
            if (object)
                object->SetActive(false);
        }
        for (const Ref<Component>& component : components) {
            if (component)
                component->Retire();
        }
        for (const Ref<SceneObject>& object : objects) {
            for (Component* component : object ? object->ComponentsBelow(Search::All) : std::vector<Component*>()) {
                // An earlier callback may have moved it to safety.
                if (component->Owner().IsWithin(*object))
                    component->Retire();
            }
        }

        for (const Ref<Component>& component : components) {
            if (component)
                component->Owner().Remove(*component);
        }
        // For an object listed twice, the second Ref is null by now, and deleting null does
        // nothing.
        for (const Ref<SceneObject>& object : objects)
            delete object.Get();
    }
}

void Scene::DestroyAll() {
    // Again for whatever the last callbacks have made.
    while (!Roots().empty()) {
        // Copied into the doomed list, because destroying the roots changes the list that Roots
        // returns.
        _doomedObjects.insert(_doomedObjects.end(), Roots().begin(), Roots().end());
        DestroyDoomed();
    }
}

} // namespace Engine
