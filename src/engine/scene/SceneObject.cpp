/*
 * Keeps a tree of scene objects and their components consistent while objects are switched, moved
 * to another parent, searched and torn down. Each object caches whether it is active in the
 * hierarchy, worked out from its own switch and its parent's cached flag, so a change spreads
 * downward from where it happens. Parent pointers and child lists mirror each other, and what
 * changes one changes the other with it.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

// The parent's layer is taken over only here: neither `SetLayer` nor `SetParent` passes a layer on
// later.
SceneObject::SceneObject(std::string name, SceneObject* parent, bool active)
    : _name(std::move(name)), _activeSelf(active),
      _activeInHierarchy(active && (!parent || parent->_activeInHierarchy)), _parent(parent) {
    if (parent) {
        _layer = parent->_layer;
        parent->_children.push_back(this);
    }
}

SceneObject::~SceneObject() {
    ExpireRefs();
    for (const std::unique_ptr<Component>& component : _components)
        component->ExpireRefs();
    // Each child's destructor erases it from `_children`, which is what ends this loop. The
    // components go after the children, last added first.
    while (!_children.empty())
        delete _children.back();
    while (!_components.empty())
        Remove(*_components.back());
    if (_parent)
        std::erase(_parent->_children, this);
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(_layer, layer) == layer)
        return;
    Notify([](Component& component) {
        if (component.IsLive())
            component.OnLayerChanged();
    });
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::Destroy() {
    Scene::Current()._doomedObjects.emplace_back(this);
}

// Every flag is settled before the first callback, so a component already finds the others of its batch. A callback
// may switch things again; `Reconcile` goes by the flags as they are by then.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected)
        component->Reconcile();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && _parent->_activeInHierarchy;
    // The flags below depend on nothing further up but this one, so when it keeps its value the
    // whole subtree can be skipped. Under an inactive parent `SetActive(true)` gives true && false
    // and stops here; it takes effect once the parent becomes active.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    if (active)
        ++_activationCount;
    for (const std::unique_ptr<Component>& component : _components)
        affected.push_back(component.get());
    for (SceneObject* child : _children)
        child->SpreadActivity(affected);
}

SceneObject* SceneObject::Parent() const {
    return _parent && _parent->_parent ? _parent : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (!parent)
        parent = Scene::Current()._root;
    if (parent == _parent)
        return;
    if (parent->IsWithin(*this))
        throw std::logic_error("Cannot put " + _name + " below itself");

    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    std::erase(_parent->_children, this);
    _parent = parent;
    parent->_children.push_back(this);
    MarkMoved();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 1 under a parent of scale 2 gives a local 0.5. With a 0 on any axis there is
        // nothing to divide by, and the local scale stays as it was.
        const Vec3 parentScale = parent->WorldScale();
        if (parentScale.x * parentScale.y * parentScale.z != 0.0f)
            SetLocalScale(scale / parentScale);
    }

    const bool wasActive = _activeInHierarchy;
    RefreshActivity();
    // A move that switched the object on or off has been dealt with by `Reconcile`; only objects
    // active before and after go on to `OnParentChanged`.
    if (!wasActive || !_activeInHierarchy)
        return;
    for (Component* component : ComponentsBelow(Search::Active)) {
        if (component->IsLive())
            Log::Catching([component] { component->OnParentChanged(); });
    }
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    auto* child = new SceneObject(std::move(name), this, true);
    child->_localPosition = localPosition;
    return *child;
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = _parent->_children;
    // Taken out first, so the index is the final place among the others: of 4 children, index 9 is
    // clamped to 3, the end.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + Math::Clamp(index, 0, _parent->ChildCount()), this);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    const auto child = std::ranges::find(_children, name, &SceneObject::_name);
    return child == _children.end() ? nullptr : *child;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    // A child's whole subtree comes before its next sibling, so a deep match below the first child
    // wins over a direct second child.
    for (SceneObject* child : _children) {
        if (SceneObject* match = child->_name == name ? child : child->FindDescendant(name))
            return match;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::Adopt(Component* component, Component::Ticks ticks) {
    _components.emplace_back(component);
    component->_owner = this;
    component->_ticks = ticks;
    component->Reconcile();
}

void SceneObject::Remove(Component& component) {
    const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> removed = std::move(*place);
    // Off the list before it is destroyed at the end of this method, so nothing finds it there
    // meanwhile. `component` must be one of this object's own.
    _components.erase(place);
    removed->ExpireRefs();
}

std::vector<Component*> SceneObject::ComponentsBelow(Search search) const {
    std::vector<Component*> components;
    CollectComponents(search, components);
    return components;
}

void SceneObject::CollectComponents(Search search, std::vector<Component*>& components) const {
    for (const std::unique_ptr<Component>& component : _components)
        components.push_back(component.get());
    for (const SceneObject* child : _children) {
        // Goes by the child's own switch, not the hierarchy flag, so a search from an inactive
        // object still finds what is switched on below it.
        if (search == Search::All || child->_activeSelf)
            child->CollectComponents(search, components);
    }
}

void SceneObject::Notify(const std::function<void(Component&)>& callback) {
    // By index, with size and activity read anew each time: a callback may add components, which
    // would invalidate iterators, or switch the object off, which ends the loop.
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
        Component& component = *_components[i];
        if (component._created && !component._retired)
            Log::Catching([&] { callback(component); });
    }
}

} // namespace Engine
