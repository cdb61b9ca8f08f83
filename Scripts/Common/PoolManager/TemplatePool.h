#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Routine.h"
#include "Scripts/Common/PoolManager/InstanceSet.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace pools {

class SpawnPool;

// What configures a template pool.
struct TemplatePoolSettings {
    int preloadCount = 1;
    bool preloadTime = false;
    int preloadFrames = 2;
    float preloadDelay = 0.0f;
    bool limitInstances = false;
    int limitAmount = 100;
    // Carried in the configuration only: spawning at the cap never recycles a spawned instance.
    bool limitFIFO = false;
    bool cullDespawned = false;
    int cullAbove = 50;
    int cullDelay = 60;
    int cullMaxPerPass = 5;
    bool autoDestroy = false;
    bool _logMessages = false;
};

// The instances of one object template in a spawn pool: spawned (in use) and despawned
// (parked, inactive, oldest first). Makes a new instance only when none is parked.
class TemplatePool : public TemplatePoolSettings, public std::enable_shared_from_this<TemplatePool> {
public:
    explicit TemplatePool(engine::Transform* templateTransform = nullptr);

    engine::Ref<engine::Transform> templateTransform;
    engine::Ref<SpawnPool> spawnPool;

    int totalCount();
    bool logMessages() const;
    std::vector<engine::Transform*> spawned();
    std::vector<engine::Transform*> despawned();
    engine::SceneObject* templateObject() const { return prefabObject.Get(); }
    bool preloaded() const { return isPreloaded; }
    bool cullingRunning() const { return cullingActive; }

    // Prepares a template pool given with the pool's configuration.
    void InitConfigured();
    // The oldest parked instance, placed and activated, or a new one. Throws MissingObjectError
    // when the oldest parked instance was destroyed from outside (it is dropped).
    engine::Transform* SpawnInstance(const glm::vec3& position, const glm::quat& rotation);
    engine::Transform* SpawnNew(const glm::vec3& position = glm::vec3(0.0f),
                                const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    bool DespawnInstance(engine::Transform* instance, bool sendMessage);
    void PreloadInstances();
    void DestroyAllInstances();
    void AddExistingInstance(engine::Transform* instance, bool despawn);
    bool Contains(const engine::Transform* instance);
    // After the owning pool stopped its routines and dropped its parked instances.
    void ResetAfterRoutinesStopped();

private:
    friend class SpawnPool;
    engine::Routine PreloadOverTimeRoutine();
    engine::Routine CullRoutine();
    bool CullStep(bool& endPass);
    void NameInstance(engine::Transform& instance);
    void DestroyParked();
    // Forgets parked instances destroyed from outside.
    void DropDeadParked();
    void Log(std::string_view format, const engine::Object* instance = nullptr) const;

    engine::Ref<engine::SceneObject> prefabObject;
    InstanceSet spawnedSet;
    std::deque<engine::Ref<engine::Transform>> despawnedList;
    bool silenced = false;
    bool cullingActive = false;
    bool isPreloaded = false;
};

} // namespace pools
