/*
 * Hands an object that already exists in the scene over to a named spawn pool when it starts, and
 * registers both pool components with the engine by field name. The registered fields supply the
 * values that Start reads.
 */
#include "Scripts/Common/PoolManager/PreRuntimePoolItem.h"

#include "Platform/Engine/ComponentType.h"
#include "Platform/Engine/SceneObject.h"
#include "Scripts/Common/PoolManager/PoolLog.h"
#include "Scripts/Common/PoolManager/SpawnPool.h"

namespace pools {

void PreRuntimePoolItem::Start() {
    SpawnPool* pool = nullptr;
    // The pool must be registered by now: there is no retry, and the object simply stays outside
    // any pool after the error.
    if (!PoolManager::Pools().TryGetValue(poolName, pool)) {
        PoolLog(engine::LogType::Error, texts::kPreRuntimeNoPool, GetSceneObject().GetName(), poolName);
        return;
    }
    // The item stores the negative form of the flag, so it is inverted here: doNotReparent false
    // passes true.
    pool->Add(&GetTransform(), templateName, despawnOnStart, !doNotReparent);
}

void RegisterPoolComponents() {
    using engine::ComponentType;
    // Most fields are bound straight to a member; dontDestroyOnLoad and the template options go
    // through a getter and setter, so SpawnPool's own code handles those values.
    ComponentType<SpawnPool>(std::string(texts::kSpawnPoolType))
        .Field(std::string(texts::kFieldPoolName), &SpawnPool::poolName)
        .Field(std::string(texts::kFieldMatchPoolScale), &SpawnPool::matchPoolScale)
        .Field(std::string(texts::kFieldMatchPoolLayer), &SpawnPool::matchPoolLayer)
        .Field(std::string(texts::kFieldDontReparent), &SpawnPool::dontReparent)
        .Field(std::string(texts::kFieldDontDestroyOnLoad), &SpawnPool::GetDontDestroyOnLoad,
               &SpawnPool::SetDontDestroyOnLoad)
        .Field(std::string(texts::kFieldLogMessages), &SpawnPool::logMessages)
        .Field(std::string(texts::kFieldMaxParticleDespawnTime), &SpawnPool::maxParticleDespawnTime)
        .Field(std::string(texts::kFieldPerTemplatePoolOptions), &SpawnPool::GetDocumentOptions,
               &SpawnPool::SetDocumentOptions);
    ComponentType<PreRuntimePoolItem>(std::string(texts::kPreRuntimePoolItemType))
        .Field(std::string(texts::kFieldPoolName), &PreRuntimePoolItem::poolName)
        .Field(std::string(texts::kFieldTemplateName), &PreRuntimePoolItem::templateName)
        .Field(std::string(texts::kFieldDespawnOnStart), &PreRuntimePoolItem::despawnOnStart)
        .Field(std::string(texts::kFieldDoNotReparent), &PreRuntimePoolItem::doNotReparent);
}

} // namespace pools
