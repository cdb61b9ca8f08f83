#include "Platform/Render/RenderComponents.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/SpriteRenderer.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <nlohmann/json.hpp>

namespace render {
namespace {

TEST_F(EngineTest, RenderComponentsAreBuiltFromTemplatesAndCopiedWithTheirFields) {
    RegisterRenderComponents();
    const auto document = nlohmann::json::parse(R"({
        "name": "effect",
        "components": [
            {"type": "MeshFilter"},
            {"type": "MeshRenderer", "fields": {"sortingOrder": -8}},
            {"type": "Light", "fields": {"type": 2, "shadows": 2, "cullingMask": 256}},
            {"type": "ParticleSystem",
             "fields": {"startDelay": 0.5, "duration": 2, "loop": false, "startLifetime": 1.5}}
        ],
        "children": [{"name": "sprite", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": -10}}]}]
    })");
    engine::SceneObject* object = engine::Instantiate(document);
    ASSERT_NE(object, nullptr);
    engine::SceneObject* copy = engine::Instantiate(*object);
    ASSERT_NE(copy, nullptr);
    for (engine::SceneObject* built : {object, copy}) {
        EXPECT_NE(built->GetComponent<MeshFilter>(), nullptr);
        ASSERT_NE(built->GetComponent<MeshRenderer>(), nullptr);
        EXPECT_EQ(built->GetComponent<MeshRenderer>()->GetSortingOrder(), -8);
        const auto* light = built->GetComponent<Light>();
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->GetType(), LightType::Point);
        EXPECT_EQ(light->GetShadows(), LightShadows::Soft);
        EXPECT_EQ(light->GetCullingMask(), 256);
        const auto* system = built->GetComponent<ParticleSystem>();
        ASSERT_NE(system, nullptr);
        EXPECT_FLOAT_EQ(system->GetStartDelay(), 0.5f);
        EXPECT_FLOAT_EQ(system->GetDuration(), 2.0f);
        EXPECT_FALSE(system->GetLoop());
        EXPECT_FLOAT_EQ(system->GetStartLifetime(), 1.5f);
        const auto* sprite = built->GetComponentInChildren<SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->GetSortingOrder(), -10);
    }
}

} // namespace
} // namespace render
