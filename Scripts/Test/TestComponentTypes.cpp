/*
 * Binds template names to member pointers, so that a template can set the spawner's target and
 * count and the mover's speed by name.
 */
#include "Scripts/Test/TestComponentTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Scripts/Test/NpcSpawnTest.h"
#include "Scripts/Test/TestMove.h"
#include "Scripts/Test/TestTexts.h"

void RegisterTestComponentTypes() {
    namespace texts = test_texts;
    using engine::ComponentType;
    ComponentType<NpcSpawnTest>(texts::kNpcSpawnTest)
        .Field(texts::kSpawnTarget, &NpcSpawnTest::spawnTarget)
        .Field(texts::kSpawnCount, &NpcSpawnTest::spawnCount);
    ComponentType<TestMove>(texts::kTestMove).Field(texts::kSpeed, &TestMove::Speed);
}
