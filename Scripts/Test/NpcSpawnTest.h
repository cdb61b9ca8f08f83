#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"

#include <cstdint>

// Test scenes: scatters copies of a figure under this object at start.
class NpcSpawnTest : public engine::Component {
public:
    engine::Ref<engine::SceneObject> spawnTarget;
    int32_t spawnCount = 100;

protected:
    void Start() override;
};
