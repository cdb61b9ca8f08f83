/*
 * Implements two name lookups: the templates of one spawn pool, and the process-wide registry of
 * the pools themselves. Both hold references that can outlive their object, but they treat a dead
 * one differently: the template lookup still finds the name and yields null, while the registry
 * acts as if the name were absent. A pool enters the registry through Add, which then runs the
 * callbacks stored for its name, and leaves through Remove, Destroy or DestroyAll.
 */
#include "Scripts/Common/PoolManager/PoolDicts.h"

#include "Platform/Engine/SceneObject.h"
#include "Scripts/Common/PoolManager/PoolErrors.h"
#include "Scripts/Common/PoolManager/PoolLog.h"
#include "Scripts/Common/PoolManager/PoolTexts.h"
#include "Scripts/Common/PoolManager/SpawnPool.h"
#include "Scripts/Common/Utility/ReplaceAll.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace pools {

using engine::LogType;

namespace {

// Being noreturn, it lets callers use the iterator they looked up right after the check, without a
// return of their own.
[[noreturn]] void RefuseKey(const std::string& name) {
    throw KeyNotFoundError(fmt::format(fmt::runtime(texts::kKeyNotFound), name));
}

// Needs only entries with a first member, so it takes both the template map and the vector from
// Entries. Names "a" and "b" give "[a, b]"; no entries give "[]".
template <class Map> std::string NamesOf(const Map& map) {
    std::vector<std::string> names;
    for (const auto& entry : map)
        names.push_back(entry.first);
    return fmt::format(fmt::runtime(texts::kSetFormat), fmt::join(names, texts::kSeparator));
}

} // namespace

engine::Transform* TemplatesDict::operator[](const std::string& name) const {
    auto found = entries.find(name);
    if (found == entries.end())
        RefuseKey(name);
    return found->second.Get();
}

// True means the name is known, not that the template is alive: value can come back null. For an
// unknown name value is left untouched.
bool TemplatesDict::TryGetValue(const std::string& name, engine::Transform*& value) const {
    auto found = entries.find(name);
    if (found == entries.end())
        return false;
    value = found->second.Get();
    return true;
}

std::vector<std::string> TemplatesDict::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : entries)
        keys.push_back(entry.first);
    return keys;
}

std::vector<engine::Transform*> TemplatesDict::Values() const {
    std::vector<engine::Transform*> values;
    for (const auto& entry : entries)
        values.push_back(entry.second.Get());
    return values;
}

std::string TemplatesDict::ToString() const {
    return NamesOf(entries);
}

SpawnPool* SpawnPoolsDict::Create(const std::string& poolName) {
    auto* object = engine::SceneObject::Create(poolName + std::string(texts::kPoolObjectSuffix));
    return object->AddComponent<SpawnPool>();
}

SpawnPool* SpawnPoolsDict::Create(const std::string& poolName, engine::SceneObject& owner) {
    if (!ValidatePoolName(poolName))
        return nullptr;
    const std::string ownerName = owner.GetName();
    // The owner carries poolName only while the component is being added, so code that runs during
    // AddComponent sees that name. Both the normal path and the catch block put the old name back.
    owner.SetName(poolName);
    SpawnPool* pool = nullptr;
    try {
        pool = owner.AddComponent<SpawnPool>();
    } catch (...) {
        owner.SetName(ownerName);
        throw;
    }
    owner.SetName(ownerName);
    return pool;
}

bool SpawnPoolsDict::ValidatePoolName(const std::string& poolName) const {
    const std::string cleaned = ReplaceAll(poolName, texts::kPoolObjectSuffix, texts::kDefaultPoolName);
    if (cleaned != poolName)
        PoolLog(LogType::Warning, texts::kPoolNameCleaned, poolName, cleaned);
    if (ContainsKey(cleaned)) {
        PoolLog(LogType::Info, texts::kPoolNameExists, cleaned);
        return false;
    }
    return true;
}

bool SpawnPoolsDict::Destroy(const std::string& poolName) {
    auto found = pools.find(poolName);
    // The raw map is searched rather than ContainsKey, so an entry whose pool is already gone is
    // still erased and reported as true.
    if (found == pools.end()) {
        PoolLog(LogType::Error, texts::kPoolUnknown, poolName);
        return false;
    }
    if (SpawnPool* pool = found->second.Get())
        engine::Object::Destroy(&pool->GetSceneObject());
    pools.erase(found);
    return true;
}

void SpawnPoolsDict::DestroyAll() {
    for (const auto& [name, pool] : pools) {
        if (!pool)
            continue;
        PoolLog(LogType::Info, texts::kPoolDestroyedByRegistry, pool->GetSceneObject().GetName());
        engine::Object::Destroy(&pool->GetSceneObject());
    }
    // Only the pools are forgotten. The on-created callbacks stay and run again when a pool
    // registers under their name.
    pools.clear();
}

void SpawnPoolsDict::AddOnCreatedDelegate(const std::string& poolName, OnCreatedDelegate createdDelegate) {
    // Callbacks run in the order added, and a handle added twice runs twice. A pool already
    // registered under the name does not trigger the new callback.
    onCreated[poolName].push_back(std::move(createdDelegate));
    PoolLog(LogType::Info, texts::kCreatedDelegateAdded, poolName);
}

void SpawnPoolsDict::RemoveOnCreatedDelegate(const std::string& poolName,
                                             const OnCreatedDelegate& createdDelegate) {
    auto found = onCreated.find(poolName);
    if (found == onCreated.end())
        RefuseKey(poolName);
    auto& callbacks = found->second;
    // Like removing from a combined delegate: the last matching entry goes.
    auto last = std::find(callbacks.rbegin(), callbacks.rend(), createdDelegate);
    // A reverse iterator's base lies one past its element, hence the step before converting. With
    // handles a, b, a, removing a erases index 2 and leaves a, b.
    if (last != callbacks.rend())
        callbacks.erase(std::next(last).base());
    PoolLog(LogType::Info, texts::kCreatedDelegateRemoved, poolName);
}

SpawnPool* SpawnPoolsDict::operator[](const std::string& poolName) const {
    SpawnPool* pool = nullptr;
    if (!TryGetValue(poolName, pool))
        RefuseKey(poolName);
    return pool;
}

bool SpawnPoolsDict::TryGetValue(const std::string& poolName, SpawnPool*& pool) const {
    auto found = pools.find(poolName);
    // A destroyed pool counts as missing, which frees its name for a new pool even though the
    // entry is still in the map.
    if (found == pools.end() || !found->second)
        return false;
    pool = found->second.Get();
    return true;
}

bool SpawnPoolsDict::ContainsKey(const std::string& poolName) const {
    SpawnPool* pool = nullptr;
    return TryGetValue(poolName, pool);
}

bool SpawnPoolsDict::ContainsValue(const SpawnPool* pool) const {
    // Null is turned down first, so it is not compared with entries whose pool is gone.
    return pool && std::any_of(pools.begin(), pools.end(),
                               [pool](const auto& entry) { return entry.second == pool; });
}

int SpawnPoolsDict::Count() const {
    // Dead entries are left out: three names with one destroyed pool count as 2.
    return static_cast<int>(
        std::count_if(pools.begin(), pools.end(), [](const auto& entry) { return bool(entry.second); }));
}

std::vector<std::pair<std::string, SpawnPool*>> SpawnPoolsDict::Entries() const {
    std::vector<std::pair<std::string, SpawnPool*>> entries;
    for (const auto& [name, pool] : pools)
        if (pool)
            entries.emplace_back(name, pool.Get());
    return entries;
}

std::string SpawnPoolsDict::ToString() const {
    return NamesOf(Entries());
}

void SpawnPoolsDict::Add(SpawnPool& spawnPool) {
    // A live holder keeps the name; the newcomer stays unregistered and its callbacks do not run.
    // A dead holder's entry is overwritten below.
    if (ContainsKey(spawnPool.poolName)) {
        PoolLog(LogType::Error, texts::kPoolNameTaken, spawnPool.poolName);
        return;
    }
    pools[spawnPool.poolName] = &spawnPool;
    auto found = onCreated.find(spawnPool.poolName);
    if (found == onCreated.end())
        return;
    // Iterates over a copy, because a callback may add or remove callbacks for this name, which
    // would invalidate iterators into the stored vector. The pool is registered by now, so
    // callbacks can look it up.
    const auto callbacks = found->second;
    for (const auto& callback : callbacks)
        if (callback && *callback)
            (*callback)(spawnPool);
}

bool SpawnPoolsDict::Remove(SpawnPool& spawnPool) {
    // Searches by identity, not by name, so a pool whose poolName changed after Add is still
    // found.
    auto found = std::find_if(pools.begin(), pools.end(),
                              [&](const auto& entry) { return entry.second == &spawnPool; });
    if (found == pools.end()) {
        PoolLog(LogType::Error, texts::kPoolNotRegistered, spawnPool.poolName);
        return false;
    }
    pools.erase(found);
    return true;
}

SpawnPoolsDict& PoolManager::Pools() {
    // Built on the first call, so static initializers in other files can already use the registry.
    static SpawnPoolsDict registry;
    return registry;
}

} // namespace pools
