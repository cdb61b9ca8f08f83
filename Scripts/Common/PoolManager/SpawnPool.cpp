/*
 * Spawns, tracks and despawns instances for a set of templates, with one template pool doing the
 * work for each. Awake names the pool, builds the configured template pools and then registers it;
 * OnDestroy undoes this. The Spawn overloads for transforms, scene objects and names funnel into
 * the four-argument Transform version, and the audio and particle ones add a routine that watches
 * for the end of playback. The pool keeps its own set of spawned instances beside the set in each
 * template pool, so code that moves an instance must update both. Templates are found by object
 * identity, but their names must also be unique within the pool.
 */
#include "Scripts/Common/PoolManager/SpawnPool.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scripts/Common/PoolManager/PoolErrors.h"
#include "Scripts/Common/PoolManager/PoolLog.h"
#include "Scripts/Common/PoolManager/TemplatePool.h"
#include "Scripts/Common/Utility/ReplaceAll.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace pools {

using engine::LogType;
using engine::SceneObject;
using engine::Transform;

namespace {

// Overloads without a placement pass these two values, and TemplatePool::SpawnNew replaces them
// with the group's position and rotation when there is a group.
const glm::vec3 kOrigin(0.0f);
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// Passing null through lets the scene object overloads rely on the null check in the main Spawn.
Transform* TransformOf(SceneObject* object) {
    return object ? &object->GetTransform() : nullptr;
}

} // namespace

// Before Awake there is no group yet, so only the flag is stored and Awake applies it. Passing
// false changes the flag alone.
void SpawnPool::SetDontDestroyOnLoad(bool value) {
    dontDestroyOnLoadFlag = value;
    if (value && groupTransform)
        groupTransform->GetSceneObject().SetPersistent(true);
}

void SpawnPool::Awake() {
    if (dontDestroyOnLoadFlag)
        GetSceneObject().SetPersistent(true);
    groupTransform = &GetTransform();
    // Only a pool that still has the default name takes one from its scene object. The pool suffix
    // and the clone suffix are each replaced by the default name text. This comes before the first
    // log line and the registration, which both use the name.
    if (poolName == texts::kDefaultPoolName) {
        std::string derived =
            ReplaceAll(GetSceneObject().GetName(), texts::kPoolObjectSuffix, texts::kDefaultPoolName);
        poolName = ReplaceAll(std::move(derived), engine::texts::kCloneSuffix, texts::kDefaultPoolName);
    }
    if (logMessages)
        LogInfo(fmt::format(fmt::runtime(texts::kPoolCreated), poolName));
    // Must run before the loop, which skips entries that have no template transform.
    FindDocumentTemplates();
    for (const auto& configured : perTemplatePoolOptions) {
        if (!configured || !configured->templateTransform) {
            PoolLog(LogType::Warning, texts::kNoTemplateWarning, poolName);
            continue;
        }
        // Takes the template object from the transform and empties the instance lists, so the
        // entry starts fresh before it is checked for duplicates.
        configured->InitConfigured();
        CreateTemplatePool(configured);
    }
    // Registration comes last: a duplicate template throws out of the loop above, and the pool
    // then never enters the registry.
    PoolManager::Pools().Add(*this);
}

std::vector<TemplatePoolOptions> SpawnPool::GetDocumentOptions() const {
    std::vector<TemplatePoolOptions> options;
    for (const auto& configured : perTemplatePoolOptions) {
        if (!configured)
            continue;
        options.push_back(OptionsOf(*configured, GetTransform()));
        // Until Awake has run, a document entry has only its path and no transform, so the pending
        // path is put in place of whatever OptionsOf produced.
        for (const auto& [pending, path] : documentTemplates)
            if (pending == configured)
                options.back().templatePath = path;
    }
    return options;
}

// Each new template pool is held by both lists through the same shared pointer.
// FindDocumentTemplates depends on that to fill in the template of a configured entry or to drop
// that entry.
void SpawnPool::SetDocumentOptions(std::vector<TemplatePoolOptions> options) {
    perTemplatePoolOptions.clear();
    documentTemplates.clear();
    for (const TemplatePoolOptions& entry : options) {
        perTemplatePoolOptions.push_back(MakeTemplatePool(entry));
        documentTemplates.emplace_back(perTemplatePoolOptions.back(), entry.templatePath);
    }
}

void SpawnPool::FindDocumentTemplates() {
    for (const auto& [configured, path] : documentTemplates) {
        // An empty path counts as not found, so it ends in the same warning and removal.
        configured->templateTransform = path.empty() ? nullptr : GetTransform().Find(path);
        if (!configured->templateTransform) {
            PoolLog(LogType::Warning, texts::kNoTemplateAtPath, poolName, path);
            // The erase works on the configured list and not on the one being walked, so the
            // loop's iterators stay valid.
            std::erase(perTemplatePoolOptions, configured);
        }
    }
    // With nothing pending, GetDocumentOptions goes back to the paths that OptionsOf gives, and a
    // second call here does nothing.
    documentTemplates.clear();
}

void SpawnPool::OnDestroy() {
    if (logMessages)
        LogInfo(fmt::format(fmt::runtime(texts::kPoolDestroyed), poolName));
    // The pool may not be registered, for example when Awake threw, so its presence is checked
    // before removal.
    if (PoolManager::Pools().ContainsValue(this))
        PoolManager::Pools().Remove(*this);
    Clear();
}

// Does not look at logMessages itself; the callers test it first and so also skip the formatting.
void SpawnPool::LogInfo(const std::string& message) const {
    engine::LogSink::Write(LogType::Info, message);
}

// The result may be null, whichever hook made it; TemplatePool::SpawnNew checks for that.
engine::SceneObject* SpawnPool::CreateInstance(SceneObject& prefab, const Vec& position,
                                               const Quat& rotation) {
    if (instantiateDelegates)
        return instantiateDelegates(prefab, position, rotation);
    return InstanceHandler::InstantiatePrefab(prefab, position, rotation);
}

void SpawnPool::SetInstanceActive(SceneObject& instance, bool active) {
    if (activeDelegates)
        activeDelegates(instance, active);
    else
        InstanceHandler::SetActive(instance, active);
}

void SpawnPool::DestroyInstance(SceneObject& instance) {
    if (destroyDelegates)
        destroyDelegates(instance);
    else
        InstanceHandler::DestroyInstance(instance);
}

// Rectangle transforms keep their local placement.
void SpawnPool::Reparent(Transform& instance, Transform* parent, bool keepWorld) {
    // World placement is kept only if the caller asks for it and the object has no rectangle
    // transform.
    instance.SetParent(parent, keepWorld && !instance.GetSceneObject().GetRectTransform());
}

// Finds or creates the template pool, takes an instance from it, settles the parent, records the
// instance and then tells it that it was spawned. Returns null for a null prefab or when the
// template pool yields nothing, for example at its instance limit.
Transform* SpawnPool::Spawn(Transform* prefab, const Vec& position, const Quat& rotation, Transform* parent) {
    if (!prefab)
        return nullptr;
    Transform* instance = nullptr;
    if (TemplatePool* existing = GetTemplatePool(prefab)) {
        instance = existing->SpawnInstance(position, rotation);
    } else {
        // The first spawn of an unknown template creates a pool with default options.
        // CreateTemplatePool throws if a different template already uses the same name, and that
        // error reaches the caller.
        auto created = std::make_shared<TemplatePool>(prefab);
        CreateTemplatePool(created);
        instance = created->SpawnInstance(position, rotation);
    }
    if (!instance)
        return nullptr;
    // An explicit parent applies even when dontReparent is set. Without one, the instance goes
    // back under the group unless it is already there, as a new instance usually is after
    // SpawnNew.
    if (parent)
        Reparent(*instance, parent, true);
    else if (!dontReparent && instance->GetParent() != group())
        Reparent(*instance, group(), true);
    // Recorded before the message goes out, so a receiver that calls IsSpawned gets true and one
    // that despawns itself is found.
    spawnedSet.Insert(instance);
    instance->GetSceneObject().BroadcastMessage(std::string(texts::kSpawnMessage), engine::MessageArg(this),
                                                false);
    return instance;
}

Transform* SpawnPool::Spawn(Transform* prefab) {
    return Spawn(prefab, kOrigin, kIdentity, nullptr);
}
Transform* SpawnPool::Spawn(Transform* prefab, Transform* parent) {
    return Spawn(prefab, kOrigin, kIdentity, parent);
}
Transform* SpawnPool::Spawn(Transform* prefab, const Vec& position, const Quat& rotation) {
    return Spawn(prefab, position, rotation, nullptr);
}
Transform* SpawnPool::Spawn(SceneObject* prefab, const Vec& position, const Quat& rotation,
                            Transform* parent) {
    return Spawn(TransformOf(prefab), position, rotation, parent);
}
Transform* SpawnPool::Spawn(SceneObject* prefab) {
    return Spawn(TransformOf(prefab));
}
Transform* SpawnPool::Spawn(SceneObject* prefab, Transform* parent) {
    return Spawn(TransformOf(prefab), parent);
}
Transform* SpawnPool::Spawn(SceneObject* prefab, const Vec& position, const Quat& rotation) {
    return Spawn(TransformOf(prefab), position, rotation);
}
Transform* SpawnPool::Spawn(const std::string& prefabName, const Vec& position, const Quat& rotation,
                            Transform* parent) {
    return Spawn(templatesDict[prefabName], position, rotation, parent);
}
Transform* SpawnPool::Spawn(const std::string& prefabName) {
    return Spawn(templatesDict[prefabName]);
}
Transform* SpawnPool::Spawn(const std::string& prefabName, Transform* parent) {
    return Spawn(templatesDict[prefabName], parent);
}
Transform* SpawnPool::Spawn(const std::string& prefabName, const Vec& position, const Quat& rotation) {
    return Spawn(templatesDict[prefabName], position, rotation);
}

audio::AudioSource* SpawnPool::Spawn(audio::AudioSource* prefab, const Vec& position, const Quat& rotation,
                                     Transform* parent) {
    Transform* instance = Spawn(prefab ? &prefab->GetTransform() : nullptr, position, rotation, parent);
    auto* source = instance ? instance->GetComponent<audio::AudioSource>() : nullptr;
    if (!source)
        return nullptr;
    source->Play();
    // Started after Play because the routine treats a source that is not playing as finished.
    StartRoutine(AudioStopWatchRoutine(source));
    return source;
}
audio::AudioSource* SpawnPool::Spawn(audio::AudioSource* prefab, const Vec& position, const Quat& rotation) {
    return Spawn(prefab, position, rotation, nullptr);
}
audio::AudioSource* SpawnPool::Spawn(audio::AudioSource* prefab) {
    return Spawn(prefab, kOrigin, kIdentity, nullptr);
}
audio::AudioSource* SpawnPool::Spawn(audio::AudioSource* prefab, Transform* parent) {
    return Spawn(prefab, kOrigin, kIdentity, parent);
}

render::ParticleSystem* SpawnPool::Spawn(render::ParticleSystem* prefab, const Vec& position,
                                         const Quat& rotation, Transform* parent) {
    Transform* instance = Spawn(prefab ? &prefab->GetTransform() : nullptr, position, rotation, parent);
    auto* emitter = instance ? instance->GetComponent<render::ParticleSystem>() : nullptr;
    if (!emitter)
        return nullptr;
    // Unlike the audio version, this does not start playback; it only watches the emitter.
    StartRoutine(ParticleDeathWatchRoutine(emitter));
    return emitter;
}
render::ParticleSystem* SpawnPool::Spawn(render::ParticleSystem* prefab, const Vec& position,
                                         const Quat& rotation) {
    return Spawn(prefab, position, rotation, nullptr);
}

// Searches the template pools for the one that holds the instance. A spawned instance is parked
// and then reparented; one that is already parked, or unknown to this pool, is logged as an error
// and left alone.
void SpawnPool::Despawn(Transform* instance, Transform* parent) {
    const std::string instanceName = instance ? instance->GetSceneObject().GetName() : std::string();
    // Despawning broadcasts a message and calls hooks, which may add or remove template pools. The
    // copied list keeps the iteration valid and the template pools alive meanwhile.
    const auto walk = pools;
    for (const auto& templatePool : walk) {
        if (templatePool->spawnedSet.Contains(instance)) {
            if (!templatePool->DespawnInstance(instance, true))
                break;
            // DespawnInstance has updated the template pool's own set; this keeps the spawn pool's
            // set in step with it.
            spawnedSet.Erase(instance);
            if (parent)
                Reparent(*instance, parent, false);
            else if (!dontReparent && instance->GetParent() != group())
                Reparent(*instance, group(), false);
            return;
        }
        // An instance found among the parked ones was despawned before, which gets its own error
        // instead of the one for an unknown instance.
        for (const auto& parked : templatePool->despawnedList) {
            if (parked == instance) {
                PoolLog(LogType::Error, texts::kAlreadyDespawned, poolName, instanceName);
                return;
            }
        }
    }
    PoolLog(LogType::Error, texts::kNotInPool, poolName, instanceName);
}

// Returns at once; the countdown runs in a routine of this component, so Clear and ClearAllDespawn
// cancel it.
void SpawnPool::Despawn(Transform* instance, float seconds) {
    StartRoutine(DelayedDespawnRoutine(instance, seconds, nullptr));
}

void SpawnPool::Despawn(Transform* instance, float seconds, Transform* parent) {
    StartRoutine(DelayedDespawnRoutine(instance, seconds, parent));
}

void SpawnPool::DespawnAll() {
    // Despawn erases from spawnedSet during the loop, so this walks the list from Live() and not
    // the set itself.
    for (Transform* instance : spawnedSet.Live())
        Despawn(instance);
}

// Templates are matched by scene object, so a transform is first turned into its object.
TemplatePool* SpawnPool::GetTemplatePool(const Transform* prefab) {
    return prefab ? GetTemplatePool(&prefab->GetSceneObject()) : nullptr;
}

TemplatePool* SpawnPool::GetTemplatePool(const SceneObject* prefab) {
    if (!prefab)
        return nullptr;
    for (const auto& templatePool : pools) {
        // A template pool without a template object is reported and passed over, so one such entry
        // does not hide those behind it.
        if (!templatePool->templateObject()) {
            PoolLog(LogType::Error, texts::kNoTemplateObject, poolName);
            continue;
        }
        if (templatePool->templateObject() == prefab)
            return templatePool.get();
    }
    return nullptr;
}

// Works for spawned and parked instances alike, since TemplatePool::Contains looks at both.
Transform* SpawnPool::GetTemplate(const Transform* instance) {
    for (const auto& templatePool : pools)
        if (templatePool->Contains(instance))
            return templatePool->templateTransform.Get();
    return nullptr;
}

SceneObject* SpawnPool::GetTemplate(const SceneObject* instance) {
    if (!instance)
        return nullptr;
    for (const auto& templatePool : pools)
        if (templatePool->Contains(&instance->GetTransform()))
            return templatePool->templateObject();
    return nullptr;
}

std::map<std::string, TemplatePool*> SpawnPool::templatePools() const {
    std::map<std::string, TemplatePool*> byName;
    // Template pools without a template object have no name to be listed under and are left out.
    for (const auto& templatePool : pools)
        if (SceneObject* prefab = templatePool->templateObject())
            byName[prefab->GetName()] = templatePool.get();
    return byName;
}

// Checks for duplicates, links the template pool to this one, lists it under its template's name
// and preloads it if that has not been done.
void SpawnPool::CreateTemplatePool(std::shared_ptr<TemplatePool> templatePool) {
    SceneObject* prefab = templatePool->templateObject();
    const std::string prefabName = prefab ? prefab->GetName() : std::string();
    // Both checks finish before anything is changed, so a throw leaves the lists as they were. Two
    // different templates with equal names pass the first check and fail the second.
    const bool existing = GetTemplatePool(prefab) != nullptr;
    const bool nameTaken = templatesDict.ContainsKey(prefabName);
    if (existing)
        throw DuplicatePoolError(
            fmt::format(fmt::runtime(texts::kDuplicateTemplatePool), poolName, prefabName, nameTaken));
    if (nameTaken)
        throw DuplicatePoolError(
            fmt::format(fmt::runtime(texts::kDuplicateTemplateName), poolName, prefabName));
    // Must be set before preloading, which creates instances and starts routines through this
    // pointer.
    templatePool->spawnPool = this;
    pools.push_back(templatePool);
    templatesDict.AddEntry(prefabName, templatePool->templateTransform.Get());
    if (!templatePool->preloaded()) {
        if (logMessages)
            LogInfo(fmt::format(fmt::runtime(texts::kPreloading), poolName, prefabName,
                                templatePool->preloadCount));
        templatePool->PreloadInstances();
    }
}

void SpawnPool::DestroyTemplatePool(const SceneObject* prefab) {
    if (TemplatePool* templatePool = GetTemplatePool(prefab))
        RemoveTemplatePool(*templatePool, true);
}

// The pointer must refer to a live template pool; one that belongs to another spawn pool is
// ignored by RemoveTemplatePool.
void SpawnPool::DestroyTemplatePool(TemplatePool* templatePool) {
    if (templatePool)
        RemoveTemplatePool(*templatePool, true);
}

// Takes the template pool out of the list, the name dictionary and the set of spawned instances,
// and optionally destroys its instances. The order matters because DestroyAllInstances clears the
// data that the earlier steps read.
void SpawnPool::RemoveTemplatePool(TemplatePool& templatePool, bool destroyInstances) {
    auto found = std::find_if(pools.begin(), pools.end(),
                              [&](const auto& held) { return held.get() == &templatePool; });
    if (found == pools.end())
        return;
    // The list may hold the last owning pointer, so this copy keeps the object behind the
    // reference alive until the function returns.
    const std::shared_ptr<TemplatePool> keep = *found;
    pools.erase(found);
    // The name must be read now, since DestroyAllInstances resets the template object.
    if (SceneObject* prefab = keep->templateObject())
        templatesDict.RemoveEntry(prefab->GetName());
    // Done while the template pool still knows its spawned instances, or they would stay in this
    // pool's set.
    for (Transform* instance : keep->spawnedSet.Live())
        spawnedSet.Erase(instance);
    if (destroyInstances)
        keep->DestroyAllInstances();
}

// The template is matched by name here, not by identity. No spawn message is sent to an adopted
// instance.
void SpawnPool::Add(Transform* instance, const std::string& templateName, bool despawn, bool parent) {
    if (!instance)
        return;
    for (const auto& templatePool : pools) {
        SceneObject* prefab = templatePool->templateObject();
        if (!prefab) {
            PoolLog(LogType::Error, texts::kNoTemplateObject, poolName);
            return;
        }
        if (prefab->GetName() != templateName)
            continue;
        templatePool->AddExistingInstance(instance, despawn);
        // AddExistingInstance has already renamed the object, so the log shows the numbered name.
        if (logMessages)
            LogInfo(
                fmt::format(fmt::runtime(texts::kAdopted), poolName, instance->GetSceneObject().GetName()));
        if (parent)
            Reparent(*instance, group(), true);
        // A parked instance belongs only to its template pool's despawned list; in this set it
        // would count as spawned.
        if (!despawn)
            spawnedSet.Insert(instance);
        return;
    }
    PoolLog(LogType::Error, texts::kNoTemplateNamed, poolName, templateName);
}

// Routines are stopped first so that no delayed despawn, cull or preload resumes on pools that are
// being emptied. Template pools run their routines on this component, so one call stops theirs
// too.
void SpawnPool::Clear() {
    StopAllRoutines();
    spawnedSet.Clear();
    for (const auto& templatePool : pools)
        templatePool->DestroyAllInstances();
    pools.clear();
    templatesDict.ClearEntries();
}

// Keeps template pools that have spawned instances, destroying only their parked ones, and removes
// the rest entirely. Despite the name, nothing that is spawned gets despawned.
void SpawnPool::ClearAllDespawn() {
    StopAllRoutines();
    // Runs backwards because RemoveTemplatePool erases from this list. With three pools, removing
    // index 1 shifts only the old index 2, which was already handled. For an empty list the test
    // fails before the body runs.
    for (size_t i = pools.size(); i-- > 0;) {
        const std::shared_ptr<TemplatePool> templatePool = pools[i];
        if (templatePool->spawnedSet.Count() > 0) {
            templatePool->DestroyParked();
            // Its routines were stopped with the pool's: culling and preloading may run again.
            templatePool->ResetAfterRoutinesStopped();
        } else {
            RemoveTemplatePool(*templatePool, true);
        }
    }
}

void SpawnPool::CopyTo(std::vector<Transform*>& array, size_t index) {
    // Fetched once so that the size check and the copy work on the same list.
    const std::vector<Transform*> live = spawnedSet.Live();
    if (index > array.size() || array.size() - index < live.size())
        throw std::out_of_range(std::string(texts::kCopyTargetTooSmall));
    std::copy(live.begin(), live.end(), array.begin() + static_cast<std::ptrdiff_t>(index));
}

// Joins the names of the spawned instances; parked ones do not appear.
std::string SpawnPool::ToString() {
    std::vector<std::string> names;
    for (Transform* instance : spawnedSet.Live())
        names.push_back(instance->GetSceneObject().GetName());
    return fmt::format("{}", fmt::join(names, texts::kSeparator));
}

} // namespace pools
