/*
 * Clones the target in a loop, activates each copy, then hangs it under this object with a random
 * position and heading.
 */
#include "Scripts/Test/NpcSpawnTest.h"

#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Transform.h"

#include <glm/gtc/quaternion.hpp>

void NpcSpawnTest::Start() {
    // A copy's own components run on activation and may destroy the template, the copy itself or
    // this spawner.
    const engine::Ref<NpcSpawnTest> self(this);
    // The target is tested again before each pass, and a zero or negative count spawns nothing.
    for (int32_t i = 0; i < spawnCount && spawnTarget; ++i) {
        const engine::Ref<engine::SceneObject> copy(engine::Instantiate(*spawnTarget));
        if (!copy)
            return;
        copy->SetActive(true);
        if (!self)
            return;
        // Activation destroyed only this copy, so the loop goes on with the next one.
        if (!copy)
            continue;
        engine::Transform& transform = copy->GetTransform();
        transform.SetParent(&GetTransform(), false);
        const int x = engine::Random::Range(-10, 10);
        const int z = engine::Random::Range(-10, 100);
        // The offset is relative to the spawner, so moving the spawner moves the whole area.
        transform.SetLocalPosition({static_cast<float>(x), 0.0f, static_cast<float>(z)});
        const int degrees = engine::Random::Range(0, 360);
        transform.SetLocalRotation(
            glm::angleAxis(glm::radians(static_cast<float>(degrees)), glm::vec3(0, 1, 0)));
    }
}
