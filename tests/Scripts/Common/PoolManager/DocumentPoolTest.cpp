/*
 * Builds a pool from a JSON document and writes it back, to show that template pools can be set up
 * by the path of a template inside the same document. Building creates the pool and preloads it at
 * once; the pre-placed item joins one frame later. The test then spawns up to the limit and checks
 * that the written form names the template by path again.
 */
#include "PoolFixture.h"

#include "Platform/Engine/ObjectTemplate.h"
#include "Scripts/Common/PoolManager/PreRuntimePoolItem.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A pool whose template pools name templates kept in its own document, under an inactive child,
// and a pre-placed item that the pool adopts parked.
const json kDocument = json::parse(R"({
    "name": "Crates",
    "components": [{"type": "SpawnPool", "fields": {"poolName": "crates", "perTemplatePoolOptions": [
        {"template": "Templates/Crate", "preloadCount": 3, "limitInstances": true, "limitAmount": 5},
        {"template": "Templates/Missing"}
    ]}}],
    "children": [
        {"name": "Templates", "active": false, "children": [{"name": "Crate"}]},
        {"name": "Placed", "components": [{"type": "PreRuntimePoolItem", "fields":
            {"poolName": "crates", "templateName": "Crate", "despawnOnStart": true}}]}
    ]
})");

class DocumentPoolTest : public PoolTest {
protected:
    // The document names its components by type, so the types are registered before a test builds
    // it.
    void SetUp() override {
        PoolTest::SetUp();
        pools::RegisterPoolComponents();
    }
};

TEST_F(DocumentPoolTest, ADocumentConfiguresTemplatePoolsByThePathOfTheirTemplate) {
    engine::SceneObject* root = engine::BuildFromTemplate(kDocument);
    ASSERT_TRUE(root);
    pools::SpawnPool* crates = nullptr;
    ASSERT_TRUE(pools::PoolManager::Pools().TryGetValue("crates", crates));
    // A path that leads nowhere gives a warning and no template pool, while the entry beside it
    // still works, so one pool is counted below.
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "no object at the template path \"Templates/Missing\""));

    engine::Transform* crate = root->GetTransform().Find("Templates/Crate");
    pools::TemplatePool* templatePool = crates->GetTemplatePool(crate);
    ASSERT_TRUE(templatePool);
    EXPECT_EQ(crates->templatePools().size(), 1u);
    EXPECT_EQ(templatePool->totalCount(), 3) << "preloaded when the pool was created";
    // The item joins its pool when it starts, which takes a frame.
    Frames(1);
    EXPECT_EQ(templatePool->totalCount(), 4) << "the pre-placed item is adopted parked";
    EXPECT_TRUE(root->GetTransform().Find("Placed004")) << "named as the fourth instance";

    engine::Transform* spawned = crates->Spawn("Crate");
    ASSERT_TRUE(spawned);
    EXPECT_TRUE(spawned->GetSceneObject().IsActiveInHierarchy());
    // With the spawn above, these make five: the four parked instances are used up and a fifth is
    // made, which reaches the limit.
    crates->Spawn("Crate");
    crates->Spawn("Crate");
    crates->Spawn("Crate");
    crates->Spawn("Crate");
    EXPECT_FALSE(crates->Spawn("Crate")) << "the limit of 5 from the document holds";

    const json written = engine::ToTemplate(*root);
    const json& options = written["components"][0]["fields"]["perTemplatePoolOptions"];
    // The entry whose template was not found is not written back.
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0]["template"], "Templates/Crate");
    EXPECT_EQ(options[0]["preloadCount"], 3);
    EXPECT_EQ(options[0]["limitAmount"], 5);
}

} // namespace
