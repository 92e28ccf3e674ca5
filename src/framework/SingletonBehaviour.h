#pragma once

#include "engine/core/Global.h"
#include "engine/scene/Scene.h"

#include <typeinfo>

namespace Orvanta {

void ReportMissingInstance(const std::type_info& type);

/// The first `T` on an active object, remembered until it is destroyed; none when the scene has none.
template <class T>
Engine::Ref<T> FindSceneInstance() {
    struct Cache {
        Engine::Ref<T> Instance;
    };
    Engine::Ref<T>& instance = Engine::Global<Cache>().Instance;
    if (!instance)
        instance = Engine::Scene::Find<T>();
    return instance;
}

/// Like `FindSceneInstance`, but a missing one is logged as an error.
template <class T>
Engine::Ref<T> RequireSceneInstance() {
    const Engine::Ref<T> instance = FindSceneInstance<T>();
    if (!instance)
        ReportMissingInstance(typeid(T));
    return instance;
}

/// Base of a component that the scene holds once. It is looked up on first use, never created.
template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    /// None, with an error in the log, when the scene has none.
    static Engine::Ref<T> Instance() { return RequireSceneInstance<T>(); }

    /// For callers that can do without it: none, and no error.
    static Engine::Ref<T> TryInstance() { return FindSceneInstance<T>(); }
};

} // namespace Orvanta
