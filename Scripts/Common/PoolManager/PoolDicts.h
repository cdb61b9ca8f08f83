#pragma once

#include "Platform/Engine/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace pools {

class SpawnPool;

// Template name to template transform; only the owning spawn pool changes it.
class TemplatesDict {
public:
    // Throws KeyNotFoundError for an unknown name.
    engine::Transform* operator[](const std::string& name) const;
    bool TryGetValue(const std::string& name, engine::Transform*& value) const;
    bool ContainsKey(const std::string& name) const { return entries.contains(name); }
    int Count() const { return static_cast<int>(entries.size()); }
    std::vector<std::string> Keys() const;
    std::vector<engine::Transform*> Values() const;
    std::string ToString() const;

private:
    friend class SpawnPool;
    void AddEntry(const std::string& name, engine::Transform* prefab) { entries[name] = prefab; }
    void RemoveEntry(const std::string& name) { entries.erase(name); }
    void ClearEntries() { entries.clear(); }

    std::map<std::string, engine::Ref<engine::Transform>> entries;
};

// Called with a pool when it registers under the name the callback was added for. Removal goes by
// the handle's identity.
using OnCreatedDelegate = std::shared_ptr<const std::function<void(SpawnPool&)>>;

// Pool name to spawn pool, the process-wide registry; pools add and remove themselves.
class SpawnPoolsDict {
public:
    // A new object named poolName plus the pool-object suffix, carrying a new pool.
    SpawnPool* Create(const std::string& poolName);
    // A new pool on owner under poolName; null when the name is taken.
    SpawnPool* Create(const std::string& poolName, engine::SceneObject& owner);
    bool Destroy(const std::string& poolName);
    void DestroyAll();
    void AddOnCreatedDelegate(const std::string& poolName, OnCreatedDelegate createdDelegate);
    // Throws KeyNotFoundError for a name that never had a callback.
    void RemoveOnCreatedDelegate(const std::string& poolName, const OnCreatedDelegate& createdDelegate);

    // Throws KeyNotFoundError for an unknown name.
    SpawnPool* operator[](const std::string& poolName) const;
    bool TryGetValue(const std::string& poolName, SpawnPool*& pool) const;
    bool ContainsKey(const std::string& poolName) const;
    bool ContainsValue(const SpawnPool* pool) const;
    int Count() const;
    std::vector<std::pair<std::string, SpawnPool*>> Entries() const;
    std::string ToString() const;

    // For the pools themselves.
    void Add(SpawnPool& spawnPool);
    bool Remove(SpawnPool& spawnPool);

private:
    bool ValidatePoolName(const std::string& poolName) const;

    std::map<std::string, engine::Ref<SpawnPool>> pools;
    std::map<std::string, std::vector<OnCreatedDelegate>> onCreated;
};

// The registry every spawn pool joins.
struct PoolManager {
    static SpawnPoolsDict& Pools();
};

} // namespace pools
