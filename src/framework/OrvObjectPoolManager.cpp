/*
 * Hands out copies of templates and takes them back, so that a used copy serves again instead of
 * being built anew. A copy is made under an inactive container, moves to the caller's parent in
 * `Spawn`, and hangs under the container again after `Recycle`. Two tables follow it: `_pools`
 * holds the waiting copies by template, `_spawnedObjects` the ones in use by instance id. The
 * static methods reach both through `Instance()`, which may create the manager. Objects can be
 * destroyed elsewhere at any time, so the references in both tables may have gone null.
 */
#include "framework/OrvObjectPoolManager.h"

#include "engine/scene/Runtime.h"
#include "framework/SingletonBehaviour.h"

#include <algorithm>

namespace Orvanta {

using namespace Engine;

OrvObjectPoolManager& OrvObjectPoolManager::Instance() {
    if (const Ref<OrvObjectPoolManager> manager = FindSceneInstance<OrvObjectPoolManager>())
        return *manager;
    return Scene::Create("OrvObjectPoolManager").Add<OrvObjectPoolManager>();
}

void OrvObjectPoolManager::OnCreate() {
    if (StartupPoolMode == StartupPoolModes::Awake)
        CreateStartupPools();
}

void OrvObjectPoolManager::OnStart() {
    if (StartupPoolMode == StartupPoolModes::Start)
        CreateStartupPools();
}

void OrvObjectPoolManager::CreateStartupPools() {
    OrvObjectPoolManager& manager = Instance();
    // The flag is set before the first copy is made, so a repeated call returns here, whichever
    // startup mode or caller it comes from.
    if (std::exchange(manager._startupPoolsCreated, true))
        return;
    for (const StartupPool& pool : manager.StartupPools)
        CreatePool(pool.Prefab, pool.Size);
}

void OrvObjectPoolManager::CreatePool(const Template& prefab, int initialPoolSize) {
    OrvObjectPoolManager& manager = Instance();
    // `Spawn` also makes a pool entry, so a template that was spawned earlier is not filled up by
    // a later call.
    if (!prefab || manager._pools.contains(prefab))
        return;
    Pool& pool = manager._pools[prefab];
    for (int i = 0; i < initialPoolSize; ++i)
        pool.Waiting.emplace_back(&manager.MakeCopy(prefab, pool));
}

SceneObject& OrvObjectPoolManager::Spawn(const Template& prefab, SceneObject* parent) {
    OrvObjectPoolManager& manager = Instance();
    Pool& pool = manager._pools[prefab];
    SceneObject* instance = nullptr;
    // Each pass takes one entry off the queue, and a destroyed copy yields null. With a destroyed
    // copy, B and C waiting, the first pass drops the dead entry, the second picks B, and C stays.
    while (!instance && !pool.Waiting.empty()) {
        instance = pool.Waiting.front().Get();
        pool.Waiting.pop_front();
    }
    if (!instance)
        instance = &manager.MakeCopy(prefab, pool);

    // Copies destroyed while in use never pass through `Recycle`, so their entries are cleared out
    // here, at the cost of a walk over the table at each spawn.
    std::erase_if(manager._spawnedObjects, [](const auto& entry) { return !entry.second.Object; });
    // The template is stored with the copy because `Recycle` gets only the object and must find
    // the pool it belongs to.
    manager._spawnedObjects.insert_or_assign(instance->InstanceId(), Spawned{instance, prefab});
    instance->SetParent(parent);
    // Every copy in a pool was made by MakeCopy, which notes the placement of the first.
    if (const std::optional<PooledObjectTransform>& placement = pool.Placement) {
        // A reused copy may have been moved, turned or scaled in its last use. The values are
        // local, so they are set after the new parent.
        instance->SetLocalPosition(placement->DefaultPosition);
        instance->SetLocalRotation(placement->DefaultRotation);
        instance->SetLocalScale(placement->DefaultScale);
    }
    return *instance;
}

void OrvObjectPoolManager::Recycle(SceneObject& object) {
    if (Runtime::IsEnding())
        return;
    OrvObjectPoolManager& manager = Instance();
    const auto spawned = manager._spawnedObjects.find(object.InstanceId());
    // The id alone is not enough: the entry must also still refer to this very object. A second
    // `Recycle` of the same copy ends here too, as the first erased its entry, and destroys it.
    if (spawned == manager._spawnedObjects.end() || spawned->second.Object != &object) {
        object.Destroy();
        return;
    }
    // The entry supplies the template, so it is erased only after the copy has been queued.
    manager._pools[spawned->second.Prefab].Waiting.emplace_back(&object);
    manager._spawnedObjects.erase(spawned);
    object.SetParent(&manager.Container());
}

void OrvObjectPoolManager::RecycleAll(const Template& prefab) {
    // `GetSpawned` returns a separate list, which is needed because `Recycle` erases from
    // `_spawnedObjects` during the loop.
    for (const Ref<SceneObject>& object : GetSpawned(prefab))
        Recycle(*object);
}

void OrvObjectPoolManager::RecycleAll() {
    std::vector<Ref<SceneObject>> spawnedObjects;
    for (const auto& [id, spawned] : Instance()._spawnedObjects)
        spawnedObjects.push_back(spawned.Object);
    for (const Ref<SceneObject>& object : spawnedObjects) {
        if (object)
            Recycle(*object);
    }
}

bool OrvObjectPoolManager::IsSpawned(const SceneObject& object) {
    const auto& spawnedObjects = Instance()._spawnedObjects;
    const auto spawned = spawnedObjects.find(object.InstanceId());
    return spawned != spawnedObjects.end() && spawned->second.Object == &object;
}

OrvObjectPoolManager::Objects OrvObjectPoolManager::GetPooled(const Template& prefab) {
    Objects objects;
    return GetPooled(prefab, objects);
}

OrvObjectPoolManager::Objects OrvObjectPoolManager::GetSpawned(const Template& prefab) {
    Objects objects;
    return GetSpawned(prefab, objects);
}

OrvObjectPoolManager::Objects& OrvObjectPoolManager::GetPooled(const Template& prefab, Objects& list, bool appendList) {
    if (!appendList)
        list.clear();
    const auto& pools = Instance()._pools;
    // Uses `find`, since `[]` would add an empty pool and `CreatePool` would then ignore the
    // template.
    if (const auto pool = pools.find(prefab); pool != pools.end())
        list.insert(list.end(), pool->second.Waiting.begin(), pool->second.Waiting.end());
    return list;
}

OrvObjectPoolManager::Objects& OrvObjectPoolManager::GetSpawned(const Template& prefab, Objects& list,
                                                                bool appendList) {
    if (!appendList)
        list.clear();
    for (const auto& [id, spawned] : Instance()._spawnedObjects) {
        if (spawned.Object && spawned.Prefab == prefab)
            list.push_back(spawned.Object);
    }
    return list;
}

int OrvObjectPoolManager::CountPooled(const Template& prefab) {
    return static_cast<int>(GetPooled(prefab).size());
}

int OrvObjectPoolManager::CountSpawned(const Template& prefab) {
    return static_cast<int>(GetSpawned(prefab).size());
}

int OrvObjectPoolManager::CountAllPooled() {
    int count = 0;
    for (const auto& [prefab, pool] : Instance()._pools)
        count += static_cast<int>(pool.Waiting.size());
    return count;
}

void OrvObjectPoolManager::DestroyPooled(const Template& prefab) {
    auto& pools = Instance()._pools;
    const auto pool = pools.find(prefab);
    if (pool == pools.end())
        return;
    // The queue is emptied before anything is destroyed. The pool itself stays, with its
    // placement, so later copies are made by `Spawn` and not by `CreatePool`.
    for (const Ref<SceneObject>& object : std::exchange(pool->second.Waiting, {})) {
        if (object)
            object->Destroy();
    }
}

void OrvObjectPoolManager::DestroyAll(const Template& prefab) {
    // Recycling first moves the spawned copies into the queue that the next call destroys.
    RecycleAll(prefab);
    DestroyPooled(prefab);
}

SceneObject& OrvObjectPoolManager::Container() {
    if (!_pooledObjectsContainer) {
        _pooledObjectsContainer = &Scene::Create(ContainerName);
        _pooledObjectsContainer->SetActive(false);
    }
    return *_pooledObjectsContainer;
}

SceneObject& OrvObjectPoolManager::MakeCopy(const Template& prefab, Pool& pool) {
    // The copy starts under the inactive container, so it stays out of the running scene until
    // `Spawn` gives it another parent.
    SceneObject& copy = prefab.Instantiate(&Container());
    if (!pool.Placement)
        pool.Placement = PooledObjectTransform{copy.LocalPosition(), copy.LocalScale(), copy.LocalRotation()};
    return copy;
}

} // namespace Orvanta
