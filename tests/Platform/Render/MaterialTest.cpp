/*
 * Checks shaders, materials, property blocks and the way renderers hold them. The recurring
 * question is who shares what: a shared material stays one object for its renderers, asking a
 * renderer for its own material puts a clone in its slot, and property blocks are copied in both
 * directions. Destroyed objects must read as missing even while a shared pointer keeps their
 * memory. Shader names and globals are process-wide, so the fixture registers one shader per test
 * and clears both afterwards.
 */
#include "Platform/Render/Material.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/Texture2D.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <memory>

namespace render {
namespace {

class MaterialTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Two passes and the transparent queue differ from the fallbacks, so tests can tell
        // whether a value really came from the shader.
        shader = Shader::Register("Test/Unlit", 2, queues::Transparent);
    }
    void TearDown() override {
        Shader::ClearRegistry();
        Shader::ClearGlobals();
        EngineTest::TearDown();
    }

    // A null material is accepted, for tests that set materials later or use just the property
    // block.
    MeshRenderer* NewRenderer(const std::shared_ptr<Material>& material) {
        auto* renderer = engine::SceneObject::Create("drawn")->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    std::shared_ptr<Shader> shader;
};

TEST_F(MaterialTest, ShadersAreFoundByRegisteredNameOnly) {
    EXPECT_EQ(Shader::Find("Test/Unlit"), shader);
    EXPECT_EQ(Shader::Find("Test/Unlit")->GetPassCount(), 2);
    EXPECT_EQ(Shader::Find("Test/Missing"), nullptr);
    // Names are case-sensitive.
    EXPECT_EQ(Shader::Find("test/unlit"), nullptr);
}

TEST_F(MaterialTest, PropertyIdsAndGlobalsAreProcessWide) {
    const int id = Shader::PropertyToID("_GlobalAlpha");
    EXPECT_EQ(Shader::PropertyToID("_GlobalAlpha"), id);
    EXPECT_NE(Shader::PropertyToID("_OtherAlpha"), id);

    Shader::SetGlobalFloat("_GlobalAlpha", 0.25f);
    // Setters and getters take a name or its id, and the two must meet in the same entry: here the
    // value is set by id and read by name below.
    Shader::SetGlobalVector(Shader::PropertyToID("_BlurOffset"), {1, 2, 3, 4});
    auto texture = std::make_shared<Texture2D>(2, 2);
    Shader::SetGlobalTexture("_ScreenShadow", texture.get());
    Shader::EnableKeyword("NIGHT");
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(id), 0.25f);
    EXPECT_EQ(Shader::GetGlobalVector("_BlurOffset"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(Shader::GetGlobalTexture("_ScreenShadow"), texture.get());
    EXPECT_TRUE(Shader::IsKeywordEnabled("NIGHT"));
    Shader::DisableKeyword("NIGHT");
    EXPECT_FALSE(Shader::IsKeywordEnabled("NIGHT"));

    engine::Object::DestroyImmediate(texture.get());
    // The local shared pointer still holds the texture, so the null comes from its destroyed
    // state, not from freed memory.
    EXPECT_EQ(Shader::GetGlobalTexture("_ScreenShadow"), nullptr);
}

TEST_F(MaterialTest, CopyTakesEverySettingAndThenGoesItsOwnWay) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    auto source = std::make_shared<Material>(shader);
    source->SetFloat("_Alpha", 0.5f);
    source->SetInt("_Mode", 3);
    source->SetColor("_Color", {1, 0, 0, 1});
    source->SetTexture("_MainTex", texture.get());
    source->SetTextureScale("_MainTex", {2, 3});
    source->SetTextureOffset("_MainTex", {0.5f, 0.25f});
    source->SetRenderQueue(2500);
    source->EnableKeyword("STATE_A");
    source->SetEnableInstancing(true);
    source->SetHideFlags(HideFlags::DontSave);

    auto copy = std::make_shared<Material>(*source);
    // Changing the copy after it was made shows that values and keywords are stored separately; a
    // shared table would alter the source too.
    copy->SetFloat("_Alpha", 1.0f);
    copy->DisableKeyword("STATE_A");

    EXPECT_FLOAT_EQ(source->GetFloat("_Alpha"), 0.5f);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Alpha"), 1.0f);
    EXPECT_EQ(copy->GetInt(Shader::PropertyToID("_Mode")), 3);
    EXPECT_EQ(copy->GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    // The main texture is the one stored under "_MainTex".
    EXPECT_EQ(copy->GetMainTexture(), texture.get());
    EXPECT_EQ(copy->GetTextureScale("_MainTex"), glm::vec2(2, 3));
    EXPECT_EQ(copy->GetTextureOffset("_MainTex"), glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(copy->GetRenderQueue(), 2500);
    EXPECT_TRUE(source->IsKeywordEnabled("STATE_A"));
    EXPECT_FALSE(copy->IsKeywordEnabled("STATE_A"));
    EXPECT_TRUE(copy->GetEnableInstancing());
    EXPECT_EQ(copy->GetHideFlags(), HideFlags::DontSave);
    // The pass count comes from the shader, which both materials refer to.
    EXPECT_EQ(copy->GetPassCount(), 2);
}

TEST_F(MaterialTest, QueueMinusOneIsTheShadersAndTexturePlacementStartsAtIdentity) {
    Material material(shader);
    // The raw value keeps -1 as the mark for "use the shader's queue", while GetRenderQueue
    // resolves it. Setting -1 again removes an override, and without a shader the geometry queue
    // applies.
    EXPECT_EQ(material.GetRawRenderQueue(), -1);
    EXPECT_EQ(material.GetRenderQueue(), queues::Transparent);
    material.SetRenderQueue(3100);
    EXPECT_EQ(material.GetRenderQueue(), 3100);
    material.SetRenderQueue(-1);
    EXPECT_EQ(material.GetRenderQueue(), queues::Transparent);
    EXPECT_EQ(Material(nullptr).GetRenderQueue(), queues::Geometry);

    EXPECT_EQ(material.GetTextureScale("_LineTex"), glm::vec2(1, 1));
    EXPECT_EQ(material.GetTextureOffset("_LineTex"), glm::vec2(0, 0));
    material.SetTextureOffset("_LineTex", {3, 4});
    // Setting the offset alone must leave the scale at 1; a zero-filled entry would collapse the
    // texture coordinates.
    EXPECT_EQ(material.GetTextureScale("_LineTex"), glm::vec2(1, 1));
}

TEST_F(MaterialTest, MaterialKeepsASharedTextureAliveAndOnlyWatchesOthers) {
    Material material(shader);
    {
        auto shared = std::make_shared<Texture2D>(2, 2);
        // A raw pointer is passed, yet the material has to find the shared ownership behind it,
        // because the local pointer ends with this block.
        material.SetMainTexture(shared.get());
    }
    ASSERT_NE(material.GetMainTexture(), nullptr);
    EXPECT_EQ(material.GetMainTexture()->GetWidth(), 2);

    auto owned = std::make_unique<Texture2D>(4, 4);
    material.SetTexture("_Second", owned.get());
    EXPECT_EQ(material.GetTexture("_Second"), owned.get());
    // A texture without shared ownership cannot be kept alive, so the material must notice its
    // deletion and give null instead of a dangling pointer.
    owned.reset();
    EXPECT_EQ(material.GetTexture("_Second"), nullptr);
}

TEST_F(MaterialTest, SharedMaterialIsNeverCopiedAndOwnMaterialIsClonedOnce) {
    auto shared = std::make_shared<Material>(shader);
    shared->SetColor("_Color", {1, 1, 1, 1});
    MeshRenderer* first = NewRenderer(shared);
    MeshRenderer* second = NewRenderer(shared);

    EXPECT_EQ(first->GetSharedMaterial(), shared.get());
    EXPECT_EQ(second->GetSharedMaterial(), shared.get());

    std::shared_ptr<Material> own = first->GetMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    // The first request makes the clone and stores it in the slot, so later requests return the
    // same object and the shared getter shows the clone too.
    EXPECT_EQ(first->GetMaterial(), own);
    EXPECT_EQ(first->GetSharedMaterial(), own.get());
    EXPECT_TRUE(first->OwnsMaterial(0));
    own->SetColor("_Color", {0, 1, 0, 1});

    EXPECT_EQ(second->GetSharedMaterial(), shared.get());
    EXPECT_FALSE(second->OwnsMaterial(0));
    EXPECT_EQ(shared->GetColor("_Color"), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(own->GetColor("_Color"), glm::vec4(0, 1, 0, 1));

    // A new shared material replaces the clone; asking again clones the new one.
    first->SetSharedMaterial(shared);
    EXPECT_FALSE(first->OwnsMaterial(0));
    // The old clone is still held by this test, so its address cannot be reused and the comparison
    // really shows a new object.
    EXPECT_NE(first->GetMaterial(), own);
}

TEST_F(MaterialTest, IndexedMaterialsCloneOnlyTheSharedSlotsOnce) {
    auto a = std::make_shared<Material>(shader);
    auto b = std::make_shared<Material>(shader);
    auto own = std::make_shared<Material>(shader);
    MeshRenderer* renderer = NewRenderer(nullptr);
    renderer->SetSharedMaterials({a, b});
    MeshRenderer* other = NewRenderer(nullptr);
    other->SetSharedMaterials({a, b});

    auto materials = renderer->GetMaterials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_NE(materials[0], a);
    EXPECT_NE(materials[1], b);
    // A second request returns the same clones, slot by slot.
    EXPECT_EQ(renderer->GetMaterials(), materials);
    EXPECT_EQ(other->GetSharedMaterials(), (std::vector<std::shared_ptr<Material>>{a, b}));

    // Materials given through SetMaterials count as the renderer's own, so asking for them returns
    // the same object without cloning. After SetSharedMaterials the same request would clone.
    other->SetMaterials({own, b});
    EXPECT_EQ(other->GetMaterials()[0], own);
    EXPECT_EQ(other->GetSharedMaterials()[1], b);
}

TEST_F(MaterialTest, ADestroyedMaterialReadsAsMissing) {
    auto shared = std::make_shared<Material>(shader);
    MeshRenderer* renderer = NewRenderer(shared);
    engine::Object::Destroy(shared.get());
    // Destroy takes effect when a frame runs; until then the material is still readable.
    EXPECT_EQ(renderer->GetSharedMaterial(), shared.get());
    engine::World::RunFrame(0.02f);
    EXPECT_TRUE(shared->IsDestroyed());
    EXPECT_EQ(renderer->GetSharedMaterial(), nullptr);
    // A destroyed material must not be cloned, so the request gives null. The queue falls back to
    // geometry as it does without a material.
    EXPECT_EQ(renderer->GetMaterial(), nullptr);
    EXPECT_EQ(renderer->GetRenderQueue(), queues::Geometry);
    // The slot itself stays in the list and reads as null, so the indices of other slots do not
    // shift.
    EXPECT_EQ(renderer->GetSharedMaterials()[0], nullptr);
}

TEST_F(MaterialTest, PropertyBlocksCrossByValue) {
    MeshRenderer* renderer = NewRenderer(nullptr);
    MaterialPropertyBlock block;
    block.SetColor("_Color", {1, 0, 0, 1});
    block.SetMatrix(Shader::PropertyToID("_Bones"), glm::mat4(2.0f));
    renderer->SetPropertyBlock(block);
    // Changed after the hand-over; the renderer must still give the red it was handed.
    block.SetColor("_Color", {0, 0, 1, 1});

    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor(Shader::PropertyToID("_Color")), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(read.GetMatrix(Shader::PropertyToID("_Bones")), glm::mat4(2.0f));
    read.SetFloat("_Alpha", 0.5f);
    // The block read back is a copy as well, so a float set there does not reach the renderer,
    // where the missing value reads as 0.
    EXPECT_EQ(renderer->PropertyBlock().GetFloat(Shader::PropertyToID("_Alpha")), 0.0f);

    // Handing over an empty block is how a renderer is freed of its block.
    renderer->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

// A renderer's block is overwritten in place on later hand-offs; it must end up equal to the block
// handed over whatever it held before.
TEST_F(MaterialTest, PropertyBlockHandedOverAgainReplacesWhatTheRendererHeld) {
    const int a = Shader::PropertyToID("_A");
    const int b = Shader::PropertyToID("_B");
    const int c = Shader::PropertyToID("_C");
    auto texture = std::make_shared<Texture2D>(4, 4);
    MaterialPropertyBlock first;
    first.SetVector(a, {1, 1, 1, 1});
    first.SetVector(b, {2, 2, 2, 2});
    first.SetTexture(a, texture.get());

    // The variants cover different ways of overwriting: the same ids with a new value, other ids
    // in another order with the texture moved from a to b, fewer entries, more entries of more
    // kinds, and finally an equal block.
    MaterialPropertyBlock sameIds = first;
    sameIds.SetVector(b, {3, 3, 3, 3});
    MaterialPropertyBlock otherIds;
    otherIds.SetVector(c, {4, 4, 4, 4});
    otherIds.SetVector(a, {5, 5, 5, 5});
    otherIds.SetTexture(b, texture.get());
    MaterialPropertyBlock shorter;
    shorter.SetVector(c, {6, 6, 6, 6});
    MaterialPropertyBlock longer = otherIds;
    longer.SetVector(b, {7, 7, 7, 7});
    longer.SetFloat(a, 0.5f);
    longer.SetMatrix(c, glm::mat4(3.0f));

    for (const MaterialPropertyBlock* next : {&sameIds, &otherIds, &shorter, &longer, &first}) {
        // A new renderer each time, so that every variant overwrites the same starting contents
        // and not the previous variant.
        MeshRenderer* renderer = NewRenderer(nullptr);
        renderer->SetPropertyBlock(first);
        renderer->SetPropertyBlock(*next);
        EXPECT_EQ(renderer->PropertyBlock(), *next);
        // Looks values up by id as well, so an entry left over from the first block, such as its
        // vector under b, cannot hide behind the equality check.
        EXPECT_EQ(renderer->PropertyBlock().GetVector(c), next->GetVector(c));
        EXPECT_EQ(renderer->PropertyBlock().GetTexture(b), next->GetTexture(b));
    }
    MeshRenderer* renderer = NewRenderer(nullptr);
    renderer->SetPropertyBlock(first);
    // The argument is the renderer's own block, so source and destination may be the same storage;
    // clearing before copying would lose the values.
    renderer->SetPropertyBlock(renderer->PropertyBlock());
    EXPECT_EQ(renderer->PropertyBlock(), first);
}

TEST_F(MaterialTest, RenderersGiveWhatADrawListNeeds) {
    auto material = std::make_shared<Material>(shader);
    auto mesh = std::make_shared<Mesh>("quad");
    engine::SceneObject* object = engine::SceneObject::Create("drawn");
    object->SetLayer(5);
    object->AddComponent<MeshFilter>()->SetMesh(mesh);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    renderer->SetSortingOrder(-199);

    // The mesh comes from the filter on the same scene object, not from the renderer itself.
    EXPECT_EQ(renderer->GetDrawMesh(), mesh.get());
    EXPECT_EQ(renderer->GetLayer(), 5);
    EXPECT_EQ(renderer->GetRenderQueue(), queues::Transparent);
    EXPECT_EQ(renderer->GetSortingOrder(), -199);
    EXPECT_TRUE(renderer->IsActiveAndEnabled());
    auto all = Renderer::All();
    EXPECT_NE(std::find(all.begin(), all.end(), renderer), all.end());

    object->SetActive(false);
    EXPECT_FALSE(renderer->IsActiveAndEnabled());
    engine::Object::DestroyImmediate(object);
    all = Renderer::All();
    // The renderer went with its object, so its pointer is just compared here and must not be
    // dereferenced.
    EXPECT_EQ(std::find(all.begin(), all.end(), renderer), all.end());
}

} // namespace
} // namespace render
