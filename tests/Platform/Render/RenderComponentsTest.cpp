/*
 * Builds light, particle, sprite, mesh and line components from JSON templates and checks that the
 * template's values reach them, in most tests again on copies made from a live object. The fixture
 * answers asset references from a map and counts the requests, which lets a test tell a fresh
 * lookup from an object that is reused. The material test follows one material from the template
 * through several copies until one renderer asks for its own. The line renderer test goes on to
 * the limits of its setters.
 */
#include "Platform/Render/RenderComponents.h"
#include "Platform/Engine/AssetReferences.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/SpriteRenderer.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

namespace render {
namespace {

class RenderComponentsTest : public EngineTest {
protected:
    // Component types must be registered before a template is instantiated, because templates name
    // them by string. The assets map holds the objects that those templates refer to by location.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderComponents();
        shader = Shader::Register("Test/Map", 1);
        assets["mat/ground"] = std::make_shared<Material>(shader);
        assets["mesh/quad"] = std::make_shared<Mesh>("quad");
        // The resolver captures this fixture, so it must not outlive it; TearDown takes it out
        // again. A location missing from the map yields null.
        engine::AssetReferences::SetResolver([this](const std::string& location, const std::type_info&) {
            ++resolved;
            auto found = assets.find(location);
            return found == assets.end() ? nullptr : found->second;
        });
    }
    void TearDown() override {
        // The resolver and the shader registry are static state. Left in place, they would carry
        // this test's assets and a pointer to a dead fixture into the next test.
        engine::AssetReferences::SetResolver(nullptr);
        engine::AssetReferences::Forget();
        Shader::ClearRegistry();
        EngineTest::TearDown();
    }

    std::shared_ptr<Shader> shader;
    std::map<std::string, std::shared_ptr<engine::Object>> assets;
    // Counts each request, including one for a location that is not in the map.
    int resolved = 0;
};

TEST_F(RenderComponentsTest, TemplatesBuildRenderComponentsWithTheirFields) {
    const auto document = nlohmann::json::parse(R"({
        "name": "effect",
        "components": [
            {"type": "Light", "fields": {"type": 2, "shadows": 2, "cullingMask": 256}},
            {"type": "ParticleSystem",
             "fields": {"startDelay": 0.5, "duration": 2, "loop": false, "startLifetime": 1.5}}
        ],
        "children": [{"name": "sprite", "components": [
            {"type": "SpriteRenderer", "fields": {"sortingOrder": -10, "color": [1, 0, 0, 0.5]}}]}]
    })");
    engine::SceneObject* object = engine::Instantiate(document);
    ASSERT_NE(object, nullptr);
    // The copy is made from the live object, not from the document, so the loop below shows that
    // fields and children survive both routes.
    engine::SceneObject* copy = engine::Instantiate(*object);
    ASSERT_NE(copy, nullptr);
    for (engine::SceneObject* built : {object, copy}) {
        const auto* light = built->GetComponent<Light>();
        ASSERT_NE(light, nullptr);
        // Templates give enums as their raw numbers: type 2 reads back as Point and shadows 2 as
        // Soft.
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
        EXPECT_EQ(sprite->GetColor(), glm::vec4(1, 0, 0, 0.5f));
    }
}

TEST_F(RenderComponentsTest, TwoInstantiatedCopiesShareOneMaterialUntilOneAsksForItsOwn) {
    const auto document = nlohmann::json::parse(R"({
        "name": "ground",
        "components": [
            {"type": "MeshFilter", "fields": {"mesh": {"asset": "mesh/quad"}}},
            {"type": "MeshRenderer", "fields": {"sortingOrder": -200, "sharedMaterials": [{"asset": "mat/ground"}]}}
        ]
    })");
    engine::SceneObject* original = engine::Instantiate(document);
    ASSERT_NE(original, nullptr);
    engine::SceneObject* first = engine::Instantiate(*original);
    engine::SceneObject* second = engine::Instantiate(*original);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The document holds two asset references, a mesh and a material, and each is looked up once.
    // Three objects exist by now and the count is still 2, so copying reuses the pointers already
    // found.
    EXPECT_EQ(resolved, 2);

    auto* material = static_cast<Material*>(assets["mat/ground"].get());
    for (engine::SceneObject* built : {original, first, second}) {
        auto* renderer = built->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->GetSharedMaterial(), material);
        EXPECT_EQ(renderer->GetSortingOrder(), -200);
        EXPECT_EQ(renderer->GetDrawMesh(), assets["mesh/quad"].get());
    }

    // Asking for the material gives this renderer a clone and leaves the other renderers on the
    // shared one. The write of 1 to the clone must therefore not show in the original, which still
    // reads 0 for a value it was not given.
    std::shared_ptr<Material> own = first->GetComponent<MeshRenderer>()->GetMaterial();
    own->SetFloat("_Fade", 1.0f);
    EXPECT_NE(own.get(), material);
    EXPECT_EQ(second->GetComponent<MeshRenderer>()->GetSharedMaterial(), material);
    EXPECT_FLOAT_EQ(material->GetFloat("_Fade"), 0.0f);

    // A copy of the copy shares the clone the first one owns, and would clone it again on asking.
    engine::SceneObject* third = engine::Instantiate(*first);
    auto* thirdRenderer = third->GetComponent<MeshRenderer>();
    EXPECT_EQ(thirdRenderer->GetSharedMaterial(), own.get());
    EXPECT_FALSE(thirdRenderer->OwnsMaterial(0));
}

} // namespace
} // namespace render

namespace render {
namespace {

TEST_F(RenderComponentsTest, LineRendererTakesItsPointsFromTemplatesAndCalls) {
    // In a json initializer, a list whose elements are all pairs starting with a string becomes an
    // object, and other lists become arrays. The extra pair of braces around the component is what
    // makes it an array of one object.
    const nlohmann::json document = {
        {"components",
         {{{"type", "LineRenderer"},
           {"fields",
            {{"startWidth", 2.0}, {"endWidth", 3.0}, {"positions", {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}}}}}}}}};
    engine::SceneObject* object = engine::Instantiate(document);
    ASSERT_NE(object, nullptr);
    auto* line = object->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->GetStartWidth(), 2.0f);
    EXPECT_FLOAT_EQ(line->GetEndWidth(), 3.0f);
    ASSERT_EQ(line->GetPositionCount(), 3);
    EXPECT_EQ(line->GetPosition(2), glm::vec3(4, 5, 6));

    // A longer list fills only the positions there are; a shorter one leaves the rest.
    const std::vector<glm::vec3> four = {glm::vec3(9), glm::vec3(8), glm::vec3(7), glm::vec3(6)};
    line->SetPositions(four);
    EXPECT_EQ(line->GetPositions(), (std::vector<glm::vec3>{glm::vec3(9), glm::vec3(8), glm::vec3(7)}));
    // With one position left, the four-element list writes index 0 only, and the single writes at
    // 1 and -1 fall outside the range and are ignored. Reading index 5 gives a zero vector.
    line->SetPositionCount(1);
    line->SetPositions(four);
    line->SetPosition(1, glm::vec3(1));
    line->SetPosition(-1, glm::vec3(1));
    EXPECT_EQ(line->GetPositions(), std::vector<glm::vec3>{glm::vec3(9)});
    EXPECT_EQ(line->GetPosition(5), glm::vec3(0));
    // The count is clamped at both ends: -4 becomes 0, and one above the maximum becomes the
    // maximum.
    line->SetPositionCount(-4);
    EXPECT_EQ(line->GetPositionCount(), 0);
    line->SetPositionCount(LineRenderer::kMaxPositions + 1);
    EXPECT_EQ(line->GetPositionCount(), LineRenderer::kMaxPositions);
}

} // namespace
} // namespace render
