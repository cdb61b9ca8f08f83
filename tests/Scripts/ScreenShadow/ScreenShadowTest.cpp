/*
 * Checks the screen shadow feature by rendering real cameras and reading back what the recorder,
 * the shader globals and the feature's own textures hold afterwards. The fixture registers the
 * blur shader and installs a default renderer; a test then adds a feature, creates cameras,
 * renders, and inspects the results. Layer names, the shader registry, the recorder and the
 * pipeline are global state, so TearDown resets them between tests. Recording has to start before
 * the render whose commands or passes are examined.
 */
#include "Platform/Engine/Layers.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/CommandBuffer.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/RenderPipeline.h"
#include "Platform/Render/RenderRecorder.h"
#include "Platform/Render/ScriptableRenderer.h"
#include "Platform/Render/Shader.h"
#include "Scripts/ScreenShadow/ScreenShadowRenderFeature.h"
#include "Scripts/ScreenShadow/ScreenShadowTexts.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using render::CommandKind;
using render::CommandRecord;
using ::testing::ElementsAre;
namespace texts = screen_shadow_texts;

// An arbitrary index that SetUp names as the shadow layer; the draw test expects the pass to
// filter by exactly this layer's mask.
constexpr int kShadowLayer = 9;

class ScreenShadowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The layer is named before a test can create a feature, so a lookup by name finds index
        // 9.
        engine::Layers::SetName(kShadowLayer, texts::kLayerName);
        // The shader has two passes because the blur blits use material passes 0 and 1.
        shader = render::Shader::Register("Hidden/ScreenShadowBlur", 2);
        renderer = std::make_shared<render::ScriptableRenderer>();
        render::RenderPipeline::SetDefaultRenderer(renderer);
    }
    void TearDown() override {
        // Drops the fixture's reference first, so the pipeline reset below can let go of the
        // renderer. The base teardown runs last, mirroring SetUp.
        renderer.reset();
        render::RenderRecorder::Stop();
        render::RenderPipeline::Reset();
        render::Shader::ClearRegistry();
        render::Shader::ClearGlobals();
        engine::Layers::Reset();
        EngineTest::TearDown();
    }

    // Shader and settings go in before the feature joins the renderer, because joining is what
    // builds the material and the pass: a feature added without a shader has a null pass
    // afterwards. The returned pointer is shared with the renderer, so a test can still query the
    // feature once the renderer is gone.
    std::shared_ptr<ScreenShadowRenderFeature> AddFeature(float textureScale = 0.75f) {
        auto feature = std::make_shared<ScreenShadowRenderFeature>();
        feature->shader = shader;
        feature->settings = {.horizontalBlur = 1.5f, .verticalBlur = 2.5f, .textureScale = textureScale};
        renderer->AddFeature(feature);
        return feature;
    }

    // A null target leaves the camera rendering to the screen. The camera belongs to its scene
    // object, so the returned pointer is valid only until that object is destroyed.
    static render::Camera* NewCamera(const std::string& name, bool main,
                                     std::shared_ptr<render::RenderTexture> target = nullptr) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        if (main)
            object->SetTag(render::Camera::GetMainCameraTag());
        auto* camera = object->AddComponent<render::Camera>();
        if (target)
            camera->SetTargetTexture(std::move(target));
        return camera;
    }

    // Copies the records, so the result does not change when the recorder is cleared or records
    // again.
    static std::vector<CommandRecord> Commands() {
        return {render::RenderRecorder::Commands().begin(), render::RenderRecorder::Commands().end()};
    }

    std::shared_ptr<render::Shader> shader;
    // Shared with the pipeline; the renderer is released only when both this reference and the
    // pipeline's are dropped.
    std::shared_ptr<render::ScriptableRenderer> renderer;
};

TEST_F(ScreenShadowTest, OnlyTheMainCameraGetsTheShadowPass) {
    AddFeature();
    NewCamera("main", true);
    render::Camera* ui = NewCamera("ui", false);
    // The greater depth makes this camera render second, which the record indexes below rely on.
    ui->SetDepth(1.0f);
    render::RenderRecorder::Start(8);
    render::RenderPipeline::RenderCameras();

    const auto& records = render::RenderRecorder::Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].cameraName, "main");
    EXPECT_THAT(records[0].passes, ElementsAre(std::string(texts::kProfilingName)));
    EXPECT_EQ(records[1].cameraName, "ui");
    EXPECT_TRUE(records[1].passes.empty());
}

TEST_F(ScreenShadowTest, TexturesFollowTheTargetSizeAndAreReboundOnlyWhenItChanges) {
    auto feature = AddFeature(0.5f);
    auto target = std::make_shared<render::RenderTexture>(1080, 2400, 0);
    render::Camera* camera = NewCamera("main", true, target);
    camera->Render();

    // This is a reference to the handle, not to the texture, so it shows the new texture after a
    // reallocation; the raw pointer in first keeps the old address for comparison.
    const render::RTHandle& shadow = feature->GetPass()->GetShadowTexture();
    render::RenderTexture* first = shadow.GetTexture();
    ASSERT_NE(first, nullptr);
    // 1080 x 0.5 = 540 and 2400 x 0.5 = 1200.
    EXPECT_EQ(first->GetWidth(), 540);
    EXPECT_EQ(first->GetHeight(), 1200);
    EXPECT_EQ(first->GetFilterMode(), render::FilterMode::Point);
    EXPECT_EQ(feature->GetPass()->GetWorkTexture().GetTexture()->GetWidth(), 540);
    EXPECT_EQ(render::Shader::GetGlobalTexture(texts::kGlobalTextureName), first);

    // Same size: the texture stays and the global is not bound again.
    auto other = std::make_shared<render::RenderTexture>(2, 2, 0);
    // Plants a foreign texture in the global as a marker. If the pass bound its texture on each
    // render, the marker would be gone after the next one.
    render::Shader::SetGlobalTexture(texts::kGlobalTextureName, other.get());
    camera->Render();
    EXPECT_EQ(shadow.GetTexture(), first);
    EXPECT_EQ(render::Shader::GetGlobalTexture(texts::kGlobalTextureName), other.get());

    // 101 x 0.5 = 50.5 and 61 x 0.5 = 30.5, which become 50 and 30; rounding halves up would give
    // 51 and 31. The changed size also makes the pass replace the marker in the global.
    camera->SetTargetTexture(std::make_shared<render::RenderTexture>(101, 61, 0));
    camera->Render();
    ASSERT_NE(shadow.GetTexture(), nullptr);
    EXPECT_EQ(shadow.GetTexture()->GetWidth(), 50) << "truncated";
    EXPECT_EQ(shadow.GetTexture()->GetHeight(), 30);
    EXPECT_EQ(render::Shader::GetGlobalTexture(texts::kGlobalTextureName), shadow.GetTexture());
}

TEST_F(ScreenShadowTest, AScaleOrTargetThatWouldEmptyTheTextureKeepsOneTexel) {
    struct Case {
        const char* name;
        float textureScale;
        int targetSide; // 0: the screen
    };
    // A target refused for its size is empty: its asked-for size must not size the shadow layer.
    for (const Case& test : {Case{"scale 0", 0.0f, 0}, Case{"refused target", 0.001f, 20000}}) {
        auto feature = AddFeature(test.textureScale);
        std::shared_ptr<render::RenderTexture> target;
        if (test.targetSide > 0)
            target = std::make_shared<render::RenderTexture>(test.targetSide, test.targetSide, 0);
        render::Camera* camera = NewCamera("main", true, target);
        camera->Render();
        const render::RenderTexture* shadow = feature->GetPass()->GetShadowTexture().GetTexture();
        ASSERT_NE(shadow, nullptr) << test.name;
        EXPECT_EQ(shadow->GetWidth(), 1) << test.name;
        EXPECT_EQ(shadow->GetHeight(), 1) << test.name;
        // The next case needs a single main camera and a renderer holding only its own feature, so
        // both the camera and the renderer are replaced.
        engine::Object::DestroyImmediate(&camera->GetSceneObject());
        renderer = std::make_shared<render::ScriptableRenderer>();
        render::RenderPipeline::SetDefaultRenderer(renderer);
    }
}

TEST_F(ScreenShadowTest, ThePassClearsDrawsTheShadowLayerAndBlursInTwoPasses) {
    auto feature = AddFeature();
    auto caster = std::make_shared<render::Material>(render::Shader::Register("Test/Caster", 1));
    // The two objects share a material and differ only in layer, so the layer mask alone decides
    // which one is drawn.
    for (auto [name, layer] : {std::pair{"caster", kShadowLayer}, std::pair{"ground", 0}}) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetLayer(layer);
        object->AddComponent<render::MeshRenderer>()->SetSharedMaterial(caster);
    }
    render::Camera* camera = NewCamera("main", true, std::make_shared<render::RenderTexture>(8, 4, 0));
    // Taken before the render and compared at the end: an equal count means the pass gave back the
    // command buffer it took from the pool.
    const size_t buffers = render::CommandBufferPool::Outstanding();
    render::RenderRecorder::Start(16);
    camera->Render();

    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, CommandKind::SetTarget);
    EXPECT_EQ(commands[0].destination, texts::kShadowTextureName);
    EXPECT_EQ(commands[0].clearFlags, render::ClearFlag::All);
    EXPECT_EQ(commands[0].clearColor, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(commands[1].kind, CommandKind::DrawRenderers);
    EXPECT_EQ(commands[1].drawing.shaderTags.size(), texts::kShaderTags.size());
    EXPECT_EQ(commands[1].drawing.sortingCriteria, render::SortingCriteria::CommonOpaque);
    EXPECT_EQ(commands[1].filtering.layerMask, engine::Layers::MaskOf(kShadowLayer));
    ASSERT_EQ(commands[1].drawn.size(), 1u);
    EXPECT_EQ(commands[1].drawn[0]->GetSceneObject().GetName(), "caster");
    // The expected blits go from shadow to work with pass 0, then back from work to shadow with
    // pass 1. The result thus ends in the shadow texture, the one bound as the global, and the
    // work texture is only a stopover.
    struct Blit {
        std::string_view source, destination;
        int pass;
    };
    for (auto [index, expected] :
         {std::pair{2, Blit{texts::kShadowTextureName, texts::kWorkTextureName, 0}},
          std::pair{3, Blit{texts::kWorkTextureName, texts::kShadowTextureName, 1}}}) {
        const CommandRecord& blit = commands[static_cast<size_t>(index)];
        EXPECT_EQ(blit.kind, CommandKind::Blit);
        EXPECT_EQ(blit.source, expected.source);
        EXPECT_EQ(blit.destination, expected.destination);
        EXPECT_EQ(blit.materialPass, expected.pass);
        EXPECT_EQ(blit.bufferName, texts::kCommandBufferName);
        EXPECT_EQ(blit.material.Get(), feature->GetMaterial().get());
        // The state is stored with the command and is checked here before it is dereferenced. Both
        // blits carry both blur values, whichever pass they run.
        ASSERT_NE(blit.materialState, nullptr);
        EXPECT_EQ(blit.materialState->GetFloat(texts::kHorizontalBlurProperty), 1.5f);
        EXPECT_EQ(blit.materialState->GetFloat(texts::kVerticalBlurProperty), 2.5f);
    }
    EXPECT_EQ(render::CommandBufferPool::Outstanding(), buffers);
    EXPECT_EQ(feature->GetPass()->GetShadowTexture().GetTexture()->SampleTexel(0, 0), glm::vec4(0, 0, 0, 1));
}

TEST_F(ScreenShadowTest, ADestroyedMaterialIsMadeAgainAndNoShaderMeansNoPass) {
    auto feature = AddFeature();
    render::Camera* camera = NewCamera("main", true);
    const engine::Ref<render::Material> first(feature->GetMaterial().get());
    // The engine destroys the material while the feature still holds its pointer, so the feature
    // has to test for a destroyed object and not just for null.
    engine::Object::DestroyImmediate(feature->GetMaterial().get());
    render::RenderRecorder::Start(16);
    camera->Render();
    ASSERT_NE(feature->GetMaterial(), nullptr);
    EXPECT_FALSE(feature->GetMaterial()->IsDestroyed());
    EXPECT_NE(feature->GetMaterial().get(), first.Get());
    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 4u);
    // The last blit uses the replacement, so the new material reached the pass as well as the
    // feature.
    EXPECT_EQ(commands[3].material.Get(), feature->GetMaterial().get());

    auto bare = std::make_shared<ScreenShadowRenderFeature>();
    renderer->AddFeature(bare);
    EXPECT_EQ(bare->GetPass(), nullptr);
    // Drops the earlier records, so index 0 below is the render made with both features present. A
    // single pass name there means the feature without a shader added nothing.
    render::RenderRecorder::Clear();
    camera->Render();
    EXPECT_THAT(render::RenderRecorder::Records()[0].passes, ElementsAre(std::string(texts::kProfilingName)));
}

TEST_F(ScreenShadowTest, DisposalReleasesTheTexturesAndDestroysTheMaterial) {
    auto feature = AddFeature();
    NewCamera("main", true)->Render();
    // These references do not keep their objects alive, so they can report the release. They are
    // taken after a render because the shadow texture must have been allocated by then.
    const engine::Ref<render::RenderTexture> shadow(feature->GetPass()->GetShadowTexture().GetTexture());
    const engine::Ref<render::Material> material(feature->GetMaterial().get());
    ASSERT_TRUE(shadow);
    // Both holders of the renderer must let go before the feature is disposed. The local feature
    // pointer outlives this, which allows the getters to be asked afterwards.
    render::RenderPipeline::SetDefaultRenderer(nullptr);
    renderer.reset();
    EXPECT_FALSE(shadow);
    EXPECT_EQ(feature->GetPass(), nullptr);
    EXPECT_EQ(feature->GetMaterial(), nullptr);
    // The material may be gone already or still be marked for destruction; either counts as
    // destroyed.
    EXPECT_TRUE(!material || material->IsDestroying());
}

} // namespace
