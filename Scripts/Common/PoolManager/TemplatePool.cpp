/*
 * Keeps the instances of one template, moving them between a set of spawned ones and a queue of
 * parked ones. A spawn reuses the oldest parked instance and creates a new one only if none is
 * left; a despawn parks the instance and may start culling. Preloading creates instances and parks
 * them at once, either in one go or spread over frames. Creation, activation, destruction and
 * routines all go through the owning SpawnPool, so the pool can do little until that link is set
 * and after DestroyAllInstances drops it.
 */
#include "Scripts/Common/PoolManager/TemplatePool.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"
#include "Scripts/Common/PoolManager/PoolErrors.h"
#include "Scripts/Common/PoolManager/PoolLog.h"
#include "Scripts/Common/PoolManager/PoolTexts.h"
#include "Scripts/Common/PoolManager/SpawnPool.h"

#include <glm/gtx/norm.hpp>

namespace pools {

using engine::LogType;
using engine::Transform;

namespace {

// Gives an empty name when there is no spawn pool, so logging still works once the template pool
// is detached.
std::string PoolNameOf(const engine::Ref<SpawnPool>& pool) {
    return pool ? pool->poolName : std::string();
}

std::string NameOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetName() : std::string();
}

// The engine's equality: squared distance below 1e-10, dot product above 0.999999.
bool IsZero(const glm::vec3& position) {
    // A length of 0.000005 squares to 2.5e-11 and counts as zero; 0.0001 squares to 1e-8 and does
    // not.
    return glm::length2(position) < 1e-10f;
}
bool IsIdentity(const glm::quat& rotation) {
    return glm::dot(rotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) > 0.999999f;
}

} // namespace

TemplatePool::TemplatePool(Transform* prefab) : templateTransform(prefab) {
    if (prefab)
        prefabObject = &prefab->GetSceneObject();
}

// More than a getter: it first removes dead entries from despawnedList, so it must not be called
// while iterating over that list.
int TemplatePool::totalCount() {
    DropDeadParked();
    return spawnedSet.Count() + static_cast<int>(despawnedList.size());
}

// Silencing during a preload wins over everything; then the spawn pool's setting counts, and the
// own field only while there is no spawn pool.
bool TemplatePool::logMessages() const {
    if (silenced)
        return false;
    if (spawnPool)
        return spawnPool->logMessages;
    return _logMessages;
}

std::vector<Transform*> TemplatePool::spawned() {
    return spawnedSet.Live();
}

std::vector<Transform*> TemplatePool::despawned() {
    std::vector<Transform*> parked;
    // Dead references are skipped here but stay in the list.
    for (const auto& instance : despawnedList)
        if (instance)
            parked.push_back(instance.Get());
    return parked;
}

void TemplatePool::InitConfigured() {
    prefabObject = templateTransform ? &templateTransform->GetSceneObject() : nullptr;
    spawnedSet.Clear();
    despawnedList.clear();
}

void TemplatePool::Log(std::string_view format, const engine::Object* instance) const {
    if (logMessages())
        PoolLog(LogType::Info, format, PoolNameOf(spawnPool), NameOf(prefabObject),
                instance ? instance->GetName() : std::string());
}

Transform* TemplatePool::SpawnInstance(const glm::vec3& position, const glm::quat& rotation) {
    // Clears out parked instances that were destroyed from outside, so the front of the queue
    // refers to an existing object.
    DropDeadParked();
    if (despawnedList.empty())
        return SpawnNew(position, rotation);
    // DespawnInstance appends at the back, so taking from the front reuses the instance that has
    // been parked longest.
    engine::Ref<Transform> oldest = despawnedList.front();
    despawnedList.pop_front();
    if (!oldest.IsUsable())
        throw MissingObjectError(
            fmt::format(fmt::runtime(texts::kMissingInstance), PoolNameOf(spawnPool), NameOf(prefabObject)));
    Transform* instance = oldest.Get();
    spawnedSet.Insert(instance);
    Log(texts::kSpawnedExisting, instance);
    // Placement is set before activation, so code that runs when the object becomes active sees
    // the new position.
    instance->SetPosition(position);
    instance->SetRotation(rotation);
    spawnPool->SetInstanceActive(instance->GetSceneObject(), true);
    return instance;
}

// Creates an instance through the pool's hook and returns it recorded as spawned. Returns null at
// the limit, without a spawn pool or template, or if the hook makes nothing.
Transform* TemplatePool::SpawnNew(const glm::vec3& position, const glm::quat& rotation) {
    // The limit covers spawned and parked instances together: with a limit of 10, the eleventh is
    // refused.
    if (limitInstances && totalCount() >= limitAmount) {
        Log(texts::kLimitReached);
        return nullptr;
    }
    if (!spawnPool || !prefabObject)
        return nullptr;
    Transform* group = spawnPool->group();
    // A zero position means none was given: with the group at (5, 0, 0), the instance is created
    // there. The rotation works the same way with identity.
    const glm::vec3 place = IsZero(position) && group ? group->GetPosition() : position;
    const glm::quat turn = IsIdentity(rotation) && group ? group->GetRotation() : rotation;
    engine::SceneObject* made = spawnPool->CreateInstance(*prefabObject, place, turn);
    if (!made) {
        PoolLog(LogType::Error, texts::kCreateFailed, PoolNameOf(spawnPool), NameOf(prefabObject));
        return nullptr;
    }
    Transform& instance = made->GetTransform();
    // Named before it is recorded, because the number comes from the current count plus one.
    NameInstance(instance);
    if (!spawnPool->dontReparent && group)
        spawnPool->Reparent(instance, group, true);
    // Follows the reparenting because the scale is local: 1 then means the same scale as the new
    // parent.
    if (spawnPool->matchPoolScale)
        instance.SetLocalScale(glm::vec3(1.0f));
    if (spawnPool->matchPoolLayer) {
        const int layer = spawnPool->GetSceneObject().GetLayer();
        made->VisitTree(
            [layer](engine::SceneObject& object) {
                object.SetLayer(layer);
                return true;
            },
            true);
    }
    spawnedSet.Insert(&instance);
    Log(texts::kSpawnedNew, &instance);
    return &instance;
}

// Parks a spawned instance and returns true; returns false, with nothing changed, for a null or
// dying instance or a detached pool. The caller updates the SpawnPool's own set.
bool TemplatePool::DespawnInstance(Transform* instance, bool sendMessage) {
    if (!instance || instance->IsDestroying() || !spawnPool)
        return false;
    Log(texts::kDespawning, instance);
    spawnedSet.Erase(instance);
    despawnedList.emplace_back(instance);
    // Sent before deactivation, so the receivers are still active when they hear it. Preloading
    // passes false because its instances were never announced as spawned.
    if (sendMessage)
        instance->GetSceneObject().BroadcastMessage(std::string(texts::kDespawnMessage),
                                                    engine::MessageArg(spawnPool.Get()), false);
    spawnPool->SetInstanceActive(instance->GetSceneObject(), false);
    // The threshold counts spawned instances too: with cullAbove at 50, a total of 51 starts the
    // routine. The flag is set first so that further despawns do not start a second one.
    if (!cullingActive && cullDespawned && totalCount() > cullAbove) {
        cullingActive = true;
        spawnPool->StartRoutine(CullRoutine());
    }
    return true;
}

void TemplatePool::PreloadInstances() {
    if (isPreloaded) {
        PoolLog(LogType::Info, texts::kAlreadyPreloaded, PoolNameOf(spawnPool), NameOf(prefabObject));
        return;
    }
    // Set before the checks, so an attempt that fails for lack of a template also counts as done.
    isPreloaded = true;
    if (!prefabObject) {
        PoolLog(LogType::Error, texts::kPreloadNoTemplate, PoolNameOf(spawnPool));
        return;
    }
    if (limitInstances && preloadCount > limitAmount) {
        PoolLog(LogType::Warning, texts::kPreloadOverLimit, PoolNameOf(spawnPool), NameOf(prefabObject));
        preloadCount = limitAmount;
    }
    // Only a warning: the instances above the threshold are still created and become candidates
    // for culling.
    if (cullDespawned && preloadCount > cullAbove)
        PoolLog(LogType::Warning, texts::kPreloadOverCull, PoolNameOf(spawnPool), NameOf(prefabObject));
    if (preloadTime) {
        if (preloadFrames > preloadCount) {
            preloadFrames = preloadCount;
            PoolLog(LogType::Warning, texts::kPreloadFramesClamped, PoolNameOf(spawnPool),
                    NameOf(prefabObject), preloadFrames);
        }
        spawnPool->StartRoutine(PreloadOverTimeRoutine());
        return;
    }
    // Mutes the per-instance messages that go through Log; direct PoolLog errors still appear.
    silenced = true;
    // Each round adds one parked instance, and those already present count towards the target.
    while (totalCount() < preloadCount) {
        // A hook that makes nothing ends the preload instead of looping for ever.
        Transform* instance = SpawnNew();
        if (!instance)
            break;
        DespawnInstance(instance, false);
    }
    silenced = false;
}

engine::Routine TemplatePool::PreloadOverTimeRoutine() {
    // Keeps this object alive while the routine is suspended, even if the spawn pool lets go of
    // it.
    auto self = shared_from_this();
    co_await engine::Seconds(preloadDelay);
    // Counted after the delay, so instances made in the meantime reduce the work.
    const int amount = preloadCount - totalCount();
    // No division by zero: at least one group.
    const int frames = std::max(preloadFrames, 1);
    if (amount <= 0)
        co_return;
    // The last group takes the remainder: 10 instances in 3 groups make 3, 3 and 4.
    const int perGroup = amount / frames;
    const int remainder = amount % frames;
    silenced = true;
    for (int group = 0; group < frames; ++group) {
        const int count = perGroup + (group == frames - 1 ? remainder : 0);
        for (int i = 0; i < count; ++i) {
            if (Transform* instance = SpawnNew())
                DespawnInstance(instance, false);
            co_await engine::NextFrame();
        }
        // Spawns between frames can also add instances, so the total is checked again after each
        // group.
        if (totalCount() > preloadCount)
            break;
    }
    silenced = false;
}

engine::Routine TemplatePool::CullRoutine() {
    // CullStep may remove this template pool from its owner; this pointer keeps it alive until the
    // routine ends.
    auto self = shared_from_this();
    Log(texts::kCulling);
    co_await engine::Seconds(static_cast<float>(cullDelay));
    while (totalCount() > cullAbove) {
        // With 60 parked, cullAbove at 50 and 5 per pass, two passes bring the total to 55 and
        // then 50, with a delay after each.
        for (int step = 0; step < cullMaxPerPass; ++step) {
            if (totalCount() <= cullAbove)
                break;
            bool endPass = false;
            if (!CullStep(endPass))
                co_return;
            if (endPass)
                break;
        }
        co_await engine::Seconds(static_cast<float>(cullDelay));
    }
    Log(texts::kCullDone);
    // From here a later despawn may start culling again.
    cullingActive = false;
    co_await engine::NextFrame();
}

// One culling step; false when the template pool removed itself and the routine must end.
bool TemplatePool::CullStep(bool& endPass) {
    // Detached meanwhile (its spawn pool destroyed it): nothing left to cull.
    if (!spawnPool)
        return false;
    DropDeadParked();
    if (despawnedList.empty()) {
        if (logMessages()) {
            Log(texts::kCullNothingParked);
            endPass = true;
        }
        return true;
    }
    engine::Ref<Transform> oldest = despawnedList.front();
    // Taken off the queue before it is destroyed, so the totals below no longer include it.
    despawnedList.pop_front();
    spawnPool->DestroyInstance(oldest->GetSceneObject());
    if (autoDestroy && totalCount() == 0) {
        // This call resets the spawn pool and template references, so the routine must stop using
        // them; false tells it to return.
        spawnPool->DestroyTemplatePool(this);
        return false;
    }
    Log(texts::kCulled);
    return true;
}

// The number is the current total plus one, not a running serial: with 4 instances present, the
// next gets 5.
void TemplatePool::NameInstance(Transform& instance) {
    instance.GetSceneObject().SetName(
        instance.GetSceneObject().GetName() +
        fmt::format(fmt::runtime(texts::kInstanceNumberFormat), totalCount() + 1));
}

void TemplatePool::DropDeadParked() {
    std::erase_if(despawnedList, [](const auto& instance) { return !instance; });
}

void TemplatePool::DestroyParked() {
    for (const auto& instance : despawnedList)
        if (instance && spawnPool)
            spawnPool->DestroyInstance(instance->GetSceneObject());
    despawnedList.clear();
}

// Ends the life of this template pool. Logging and destruction need the names and the spawn pool
// link, so the references are reset last; a null spawnPool then marks the pool as detached.
void TemplatePool::DestroyAllInstances() {
    Log(texts::kDestroyingAll);
    DestroyParked();
    for (Transform* instance : spawnedSet.Live())
        if (spawnPool)
            spawnPool->DestroyInstance(instance->GetSceneObject());
    spawnedSet.Clear();
    templateTransform.Reset();
    prefabObject.Reset();
    spawnPool.Reset();
}

// Records the object in this template pool only; SpawnPool::Add handles the parent and its own
// set.
void TemplatePool::AddExistingInstance(Transform* instance, bool despawn) {
    if (!instance || !spawnPool)
        return;
    NameInstance(*instance);
    if (despawn) {
        spawnPool->SetInstanceActive(instance->GetSceneObject(), false);
        despawnedList.emplace_back(instance);
    } else {
        spawnedSet.Insert(instance);
    }
}

// A lost template is logged, but the search still runs, since instances can outlive it.
bool TemplatePool::Contains(const Transform* instance) {
    if (!prefabObject)
        PoolLog(LogType::Error, texts::kNoTemplateObject, PoolNameOf(spawnPool));
    if (spawnedSet.Contains(instance))
        return true;
    for (const auto& parked : despawnedList)
        if (parked == instance)
            return true;
    return false;
}

// A stopped CullRoutine never reaches the line that clears its flag, which would block culling for
// good. Call this only after the routines have been stopped, or a second cull could run beside the
// first.
void TemplatePool::ResetAfterRoutinesStopped() {
    cullingActive = false;
    isPreloaded = false;
}

} // namespace pools
