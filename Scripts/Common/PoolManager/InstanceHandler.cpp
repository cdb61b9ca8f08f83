/*
 * Routes creation, destruction and activation of pooled instances through a replaceable hook, or
 * to the engine when that hook is unset. The hook is tested on each call, so a change applies from
 * the next call on.
 */
#include "Scripts/Common/PoolManager/InstanceHandler.h"

#include "Platform/Engine/ObjectTemplate.h"

namespace pools {

engine::SceneObject* InstanceHandler::InstantiatePrefab(engine::SceneObject& templateObject,
                                                        const glm::vec3& position,
                                                        const glm::quat& rotation) {
    if (InstantiateDelegates)
        return InstantiateDelegates(templateObject, position, rotation);
    return engine::Instantiate(templateObject, position, rotation);
}

void InstanceHandler::DestroyInstance(engine::SceneObject& instance) {
    // Independent of the instantiate hook: with only that one set, the objects it made are
    // destroyed by the engine.
    if (DestroyDelegates)
        DestroyDelegates(instance);
    else
        engine::Object::Destroy(&instance);
}

void InstanceHandler::SetActive(engine::SceneObject& instance, bool active) {
    if (ActiveDelegates)
        ActiveDelegates(instance, active);
    else
        instance.SetActive(active);
}

} // namespace pools
