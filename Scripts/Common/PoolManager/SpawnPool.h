#pragma once

#include "Platform/Engine/Component.h"
#include "Scripts/Common/PoolManager/InstanceHandler.h"
#include "Scripts/Common/PoolManager/InstanceSet.h"
#include "Scripts/Common/PoolManager/PoolDicts.h"
#include "Scripts/Common/PoolManager/PoolTexts.h"
#include "Scripts/Common/PoolManager/TemplatePoolOptions.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

namespace audio {
class AudioSource;
}
namespace render {
class ParticleSystem;
}

namespace pools {

class TemplatePool;

// A scene component that owns one template pool per object template and registers itself by
// name in PoolManager::Pools. It logs through the engine's log.
class SpawnPool : public engine::Component {
public:
    using Vec = glm::vec3;
    using Quat = glm::quat;
    using Transform = engine::Transform;

    std::string poolName{texts::kDefaultPoolName};
    bool matchPoolScale = false;
    bool matchPoolLayer = false;
    bool dontReparent = false;
    bool logMessages = false;
    std::vector<std::shared_ptr<TemplatePool>> perTemplatePoolOptions;
    float maxParticleDespawnTime = 300.0f;
    InstantiateDelegate instantiateDelegates;
    DestroyDelegate destroyDelegates;
    ActiveDelegate activeDelegates;

    bool GetDontDestroyOnLoad() const { return dontDestroyOnLoadFlag; }
    void SetDontDestroyOnLoad(bool value);
    Transform* group() const { return groupTransform.Get(); }
    void SetGroup(Transform* value) { groupTransform = value; }
    const TemplatesDict& templates() const { return templatesDict; }
    // The document face of perTemplatePoolOptions: templates named by their path below this object,
    // found when the pool is created (Awake). Setting replaces the configured template pools.
    std::vector<TemplatePoolOptions> GetDocumentOptions() const;
    void SetDocumentOptions(std::vector<TemplatePoolOptions> options);

    Transform* Spawn(Transform* prefab, const Vec& position, const Quat& rotation, Transform* parent);
    Transform* Spawn(Transform* prefab);
    Transform* Spawn(Transform* prefab, Transform* parent);
    Transform* Spawn(Transform* prefab, const Vec& position, const Quat& rotation);
    Transform* Spawn(engine::SceneObject* prefab, const Vec& position, const Quat& rotation,
                     Transform* parent);
    Transform* Spawn(engine::SceneObject* prefab);
    Transform* Spawn(engine::SceneObject* prefab, Transform* parent);
    Transform* Spawn(engine::SceneObject* prefab, const Vec& position, const Quat& rotation);
    // By template name; an unknown name throws KeyNotFoundError.
    Transform* Spawn(const std::string& prefabName, const Vec& position, const Quat& rotation,
                     Transform* parent);
    Transform* Spawn(const std::string& prefabName);
    Transform* Spawn(const std::string& prefabName, Transform* parent);
    Transform* Spawn(const std::string& prefabName, const Vec& position, const Quat& rotation);
    // Starts the instance's source and despawns the instance when it stops playing.
    audio::AudioSource* Spawn(audio::AudioSource* prefab, const Vec& position, const Quat& rotation,
                              Transform* parent);
    audio::AudioSource* Spawn(audio::AudioSource* prefab, const Vec& position, const Quat& rotation);
    audio::AudioSource* Spawn(audio::AudioSource* prefab);
    audio::AudioSource* Spawn(audio::AudioSource* prefab, Transform* parent);
    // Despawns the instance when its particle system (children included) has died.
    render::ParticleSystem* Spawn(render::ParticleSystem* prefab, const Vec& position, const Quat& rotation,
                                  Transform* parent);
    render::ParticleSystem* Spawn(render::ParticleSystem* prefab, const Vec& position, const Quat& rotation);

    void Despawn(Transform* instance, Transform* parent = nullptr);
    void Despawn(Transform* instance, float seconds);
    void Despawn(Transform* instance, float seconds, Transform* parent);
    void DespawnAll();
    bool IsSpawned(const Transform* instance) const { return spawnedSet.Contains(instance); }

    TemplatePool* GetTemplatePool(const Transform* prefab);
    TemplatePool* GetTemplatePool(const engine::SceneObject* prefab);
    Transform* GetTemplate(const Transform* instance);
    engine::SceneObject* GetTemplate(const engine::SceneObject* instance);
    // Name to template pool in list order, a later pool of the same name replacing an earlier one.
    std::map<std::string, TemplatePool*> templatePools() const;
    // Throws DuplicatePoolError when the template has a pool or its name is taken.
    void CreateTemplatePool(std::shared_ptr<TemplatePool> templatePool);
    void DestroyTemplatePool(const engine::SceneObject* prefab);
    void DestroyTemplatePool(TemplatePool* templatePool);
    // Adopts an object already in the scene as an instance of the named template.
    void Add(Transform* instance, const std::string& templateName, bool despawn, bool parent);
    void Clear();
    void ClearAllDespawn();

    // The list face: spawned instances only.
    int Count() { return spawnedSet.Count(); }
    std::vector<Transform*> Instances() { return spawnedSet.Live(); }
    void CopyTo(std::vector<Transform*>& array, size_t index);
    std::string ToString();

    // The pool's hooks, else the global ones.
    engine::SceneObject* CreateInstance(engine::SceneObject& prefab, const Vec& position,
                                        const Quat& rotation);
    void SetInstanceActive(engine::SceneObject& instance, bool active);
    void DestroyInstance(engine::SceneObject& instance);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class TemplatePool;
    engine::Routine DelayedDespawnRoutine(engine::Ref<Transform> instance, float seconds,
                                          engine::Ref<Transform> parent);
    engine::Routine AudioStopWatchRoutine(engine::Ref<audio::AudioSource> source);
    engine::Routine ParticleDeathWatchRoutine(engine::Ref<render::ParticleSystem> emitter);
    void Reparent(Transform& instance, Transform* parent, bool keepWorld);
    void RemoveTemplatePool(TemplatePool& templatePool, bool destroyInstances);
    void LogInfo(const std::string& message) const;
    // Gives the document's template pools their templates; one not found is left out (a warning).
    void FindDocumentTemplates();

    engine::Ref<Transform> groupTransform;
    bool dontDestroyOnLoadFlag = false;
    // Template pools configured by a document whose templates are still to be found, by path.
    std::vector<std::pair<std::shared_ptr<TemplatePool>, std::string>> documentTemplates;
    TemplatesDict templatesDict;
    std::vector<std::shared_ptr<TemplatePool>> pools;
    InstanceSet spawnedSet;
};

} // namespace pools
