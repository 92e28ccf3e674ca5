#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// The one scene of a run. It owns every object and calls the components.
class Scene {
public:
    /// A new, empty, active root.
    static SceneObject& Create(std::string name);

    /// Has `builder` fill in a new object out of the scene's sight, then puts it under `parent` (null: as a root).
    static SceneObject& Build(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& builder);

    static const std::vector<SceneObject*>& Roots() { return Current()._root->Children(); }

    /// The first `T` on an active object, depth first; null when there is none.
    template <class T>
    static T* Find(Search search = Search::Active) {
        return Current()._root->GetInChildren<T>(search);
    }

    template <class T>
    static std::vector<T*> FindAll(Search search = Search::Active) {
        return Current()._root->GetAllInChildren<T>(search);
    }

    /// The first object of that name, active or not.
    static SceneObject* FindObject(std::string_view name) { return Current()._root->FindDescendant(name); }

    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;

    using ComponentList = std::vector<Ref<Component>>;

    static Scene& Current();

    void Register(Component& component);
    void RunStarts();
    void Tick(ComponentList& components, void (Component::*callback)());
    void Broadcast(const std::function<void(Component&)>& callback);
    void DestroyDoomed();
    void DestroyAll();

    SceneObject* _root;     ///< Parent of the roots.
    SceneObject* _workshop; ///< Inactive parent of what is being built.
    ComponentList _awaitingStart;
    ComponentList _fixedUpdates; ///< These three in order of creation.
    ComponentList _updates;
    ComponentList _lateUpdates;
    ComponentList _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
};

} // namespace Engine
