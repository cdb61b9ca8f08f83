#include "Scripts/Common/PoolManager/PreRuntimePoolItem.h"

#include "Platform/Engine/ComponentType.h"
#include "Platform/Engine/SceneObject.h"
#include "Scripts/Common/PoolManager/PoolLog.h"
#include "Scripts/Common/PoolManager/SpawnPool.h"

namespace pools {

void PreRuntimePoolItem::Start() {
    SpawnPool* pool = nullptr;
    if (!PoolManager::Pools().TryGetValue(poolName, pool)) {
        PoolLog(engine::LogType::Error, texts::kPreRuntimeNoPool, GetSceneObject().GetName(), poolName);
        return;
    }
    pool->Add(&GetTransform(), templateName, despawnOnStart, !doNotReparent);
}

void RegisterPoolComponents() {
    using engine::ComponentType;
    ComponentType<SpawnPool>(std::string(texts::kSpawnPoolType))
        .Field("poolName", &SpawnPool::poolName)
        .Field("matchPoolScale", &SpawnPool::matchPoolScale)
        .Field("matchPoolLayer", &SpawnPool::matchPoolLayer)
        .Field("dontReparent", &SpawnPool::dontReparent)
        .Field("dontDestroyOnLoad", &SpawnPool::GetDontDestroyOnLoad, &SpawnPool::SetDontDestroyOnLoad)
        .Field("logMessages", &SpawnPool::logMessages)
        .Field("maxParticleDespawnTime", &SpawnPool::maxParticleDespawnTime);
    ComponentType<PreRuntimePoolItem>(std::string(texts::kPreRuntimePoolItemType))
        .Field("poolName", &PreRuntimePoolItem::poolName)
        .Field("templateName", &PreRuntimePoolItem::templateName)
        .Field("despawnOnStart", &PreRuntimePoolItem::despawnOnStart)
        .Field("doNotReparent", &PreRuntimePoolItem::doNotReparent);
}

} // namespace pools
