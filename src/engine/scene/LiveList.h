#pragma once

#include "engine/core/Global.h"

#include <vector>

namespace Engine {

/// The live components of one kind, in the order in which they were enabled. Each adds itself in `OnEnable` and removes
/// itself in `OnDisable`.
template <class T>
class LiveList {
public:
    static void Add(T& component) { Global<LiveList>()._components.push_back(&component); }
    static void Remove(T& component) { std::erase(Global<LiveList>()._components, &component); }
    static const std::vector<T*>& All() { return Global<LiveList>()._components; }

    /// The most recently enabled; null when there is none.
    static T* Latest() { return All().empty() ? nullptr : All().back(); }

private:
    std::vector<T*> _components;
};

} // namespace Engine
