#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace Orvanta {

/// Keeps copies of templates for reuse. Waiting copies hang under one inactive container, which takes them out of the
/// running scene without touching their own switches.
class OrvObjectPoolManager : public Engine::Component {
public:
    using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

    enum class StartupPoolModes { Awake, Start, CallManually };

    /// The name of the inactive root under which the waiting copies hang.
    static constexpr const char* ContainerName = "PooledObjects";

    struct StartupPool {
        int Size = 0;
        Engine::Template Prefab;
    };

    /// The scene's manager, created when there is none.
    static OrvObjectPoolManager& Instance();

    /// Only the first call does anything.
    static void CreateStartupPools();

    /// Does nothing for an empty template or one that has a pool.
    static void CreatePool(const Engine::Template& prefab, int initialPoolSize);

    /// The copy that has waited longest, or a new one, under `parent` (null: as a root) in the template's placement.
    static Engine::SceneObject& Spawn(const Engine::Template& prefab, Engine::SceneObject* parent = nullptr);

    template <class T>
    static T& Spawn(const Engine::Template& prefab, Engine::SceneObject* parent = nullptr) {
        return Spawn(prefab, parent).Require<T>();
    }

    /// Takes a spawned object back, and destroys any other.
    static void Recycle(Engine::SceneObject& object);
    static void Recycle(Engine::Component& component) { Recycle(component.Owner()); }
    static void RecycleAll(const Engine::Template& prefab);
    static void RecycleAll();

    static bool IsSpawned(const Engine::SceneObject& object);

    /// Oldest first. A copy that was destroyed while it waited stays listed until `Spawn` comes across it.
    static Objects GetPooled(const Engine::Template& prefab);
    static Objects GetSpawned(const Engine::Template& prefab);

    /// The same into `list`, which is emptied first unless `appendList`; returns `list`.
    static Objects& GetPooled(const Engine::Template& prefab, Objects& list, bool appendList = false);
    static Objects& GetSpawned(const Engine::Template& prefab, Objects& list, bool appendList = false);
    static int CountPooled(const Engine::Template& prefab);
    static int CountSpawned(const Engine::Template& prefab);
    static int CountAllPooled();

    static void DestroyPooled(const Engine::Template& prefab);

    /// Destroys the waiting and the spawned copies.
    static void DestroyAll(const Engine::Template& prefab);

    void OnCreate() override;
    void OnStart() override;

    StartupPoolModes StartupPoolMode = StartupPoolModes::Awake;
    std::vector<StartupPool> StartupPools;

private:
    struct PooledObjectTransform {
        Engine::Vec3 DefaultPosition;
        Engine::Vec3 DefaultScale;
        Engine::Quat DefaultRotation;
    };

    struct Pool {
        std::deque<Engine::Ref<Engine::SceneObject>> Waiting;
        std::optional<PooledObjectTransform> Placement; ///< Taken from the first copy, before any of it has run.
    };

    struct Spawned {
        Engine::Ref<Engine::SceneObject> Object;
        Engine::Template Prefab;
    };

    Engine::SceneObject& Container();
    Engine::SceneObject& MakeCopy(const Engine::Template& prefab, Pool& pool);

    std::map<Engine::Template, Pool> _pools;
    std::map<int, Spawned> _spawnedObjects; ///< By instance id, so in the order in which the copies were made.
    Engine::Ref<Engine::SceneObject> _pooledObjectsContainer;
    bool _startupPoolsCreated = false;
};

} // namespace Orvanta
