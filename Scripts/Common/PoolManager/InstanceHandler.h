#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace engine {
class SceneObject;
}

namespace pools {

using InstantiateDelegate = std::function<engine::SceneObject*(engine::SceneObject& templateObject,
                                                               const glm::vec3&, const glm::quat&)>;
using DestroyDelegate = std::function<void(engine::SceneObject& instance)>;
using ActiveDelegate = std::function<void(engine::SceneObject& instance, bool active)>;

// The process-wide hooks through which pools make, activate and destroy instances; an unset
// hook leaves the work to the engine.
struct InstanceHandler {
    static inline InstantiateDelegate InstantiateDelegates;
    static inline DestroyDelegate DestroyDelegates;
    static inline ActiveDelegate ActiveDelegates;

    static engine::SceneObject* InstantiatePrefab(engine::SceneObject& templateObject,
                                                  const glm::vec3& position, const glm::quat& rotation);
    static void DestroyInstance(engine::SceneObject& instance);
    static void SetActive(engine::SceneObject& instance, bool active);
};

} // namespace pools
