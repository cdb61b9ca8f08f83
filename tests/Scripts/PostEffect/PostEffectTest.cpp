/*
 * Exercises post-processing from the scene down to the recorded blits, and the component that
 * swaps a renderer's material. The manager reaches its blit feature through the main camera, that
 * camera's pipeline data and the renderer, then applies an effect by putting its material on the
 * feature's pass and switching the feature on. The fixture shares one renderer and one feature
 * with the tests, so they can watch the very objects the manager changes. Rendering runs on the
 * CPU with a shader program given as a lambda, so results can be read texel by texel.
 */
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/CommandBuffer.h"
#include "Platform/Render/Graphics.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/PipelineCameraData.h"
#include "Platform/Render/RenderLua.h"
#include "Platform/Render/RenderPipeline.h"
#include "Platform/Render/RenderRecorder.h"
#include "Platform/Render/ScriptableRenderer.h"
#include "Platform/Render/Shader.h"
#include "Scripts/PostEffect/DynamicBlitFeature.h"
#include "Scripts/PostEffect/MaterialSwitcher.h"
#include "Scripts/PostEffect/PostEffectComponentTypes.h"
#include "Scripts/PostEffect/PostEffectLua.h"
#include "Scripts/PostEffect/PostEffectTexts.h"
#include "Scripts/PostEffect/PostProcessingEffectManager.h"
#include "Scripts/PostEffect/ScriptableRendererExtension.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using render::CommandKind;
namespace texts = post_effect_texts;

// Holds the chain below the camera: a shader for the materials and a renderer with one blit
// feature. A test without a main camera leaves this chain out of the manager's reach.
class PostEffectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shader = render::Shader::Register("Hidden/Effect", 1);
        renderer = std::make_shared<render::ScriptableRenderer>();
        blit = std::make_shared<DynamicBlitFeature>();
        // The renderer and the fixture share the feature, so blit shows what the manager did to
        // it.
        renderer->AddFeature(blit);
    }
    void TearDown() override {
        renderer.reset();
        // The recorder, the pipeline and the shader registry are shared beyond one test. Stopping
        // and clearing them here also covers a test that ends with the recorder still running.
        render::RenderRecorder::Stop();
        render::RenderPipeline::Reset();
        render::Shader::ClearRegistry();
        EngineTest::TearDown();
    }

    // Makes the camera through which the manager finds the feature. Without a target the camera
    // keeps its default output, which is enough for tests that never render.
    render::Camera* NewMainCamera(std::shared_ptr<render::RenderTexture> target = nullptr) {
        engine::SceneObject* object = engine::SceneObject::Create("main");
        object->SetTag(render::Camera::GetMainCameraTag());
        auto* camera = object->AddComponent<render::Camera>();
        // The pipeline data carries the renderer; a camera without it gives the manager no way to
        // the feature.
        object->AddComponent<render::PipelineCameraData>()->SetRenderer(renderer);
        if (target)
            camera->SetTargetTexture(std::move(target));
        return camera;
    }

    // Call NewMainCamera first when a test needs the feature, because the manager looks for it
    // during the frame run here.
    PostProcessingEffectManager* NewManager() {
        engine::SceneObject* object = engine::SceneObject::Create("effects");
        auto* manager = object->AddComponent<PostProcessingEffectManager>();
        // Gray is entry 0 and blur entry 1; the tests rely on these positions.
        for (const char* name : {"gray", "blur"})
            manager->postProcessMaterials.push_back({name, std::make_shared<render::Material>(shader)});
        // The list is filled before this frame, so the manager starts with its effects already in
        // place.
        engine::World::RunFrame(0.1f);
        return manager;
    }

    std::shared_ptr<render::Shader> shader;
    std::shared_ptr<render::ScriptableRenderer> renderer;
    std::shared_ptr<DynamicBlitFeature> blit;
};

TEST_F(PostEffectTest, WithoutAMainCameraOrItsDataTheManagerWarnsAndEffectsStayOff) {
    PostProcessingEffectManager* manager = NewManager();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, texts::kNoMainCamera));
    EXPECT_EQ(manager->GetPostProcessFeature(), nullptr);

    // The material is picked before the feature is checked. Without a feature there is thus a
    // current material but no current effect.
    manager->Apply("gray");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, texts::kNoBlitFeature));
    EXPECT_FALSE(manager->GetCurrentEffect()) << "not running without the feature";
    EXPECT_NE(manager->GetCurrentMaterial(), nullptr) << "the material is chosen first";

    // The same warning is expected again below, so the first one must go or the check would pass
    // without the second.
    log.Clear();
    // This camera is tagged as main but has no pipeline data, which the manager reports with the
    // same text as a missing camera.
    engine::SceneObject::Create("plain")->SetTag(render::Camera::GetMainCameraTag());
    engine::SceneObject::Find("plain")->AddComponent<render::Camera>();
    NewManager();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, texts::kNoMainCamera));
}

TEST_F(PostEffectTest, ApplyAndStopSwitchTheBlitFeature) {
    NewMainCamera();
    PostProcessingEffectManager* manager = NewManager();
    // The pointers must be equal, not just the names: the checks below read blit to see what the
    // manager did.
    ASSERT_EQ(manager->GetPostProcessFeature(), blit);

    manager->Apply("gray");
    EXPECT_TRUE(blit->IsActive());
    EXPECT_EQ(blit->GetPass()->material, manager->postProcessMaterials[0].material);
    EXPECT_EQ(manager->GetCurrentEffect(), "gray");

    // The running effect again: nothing changes, not even a material swapped behind its back.
    blit->GetPass()->material = manager->postProcessMaterials[1].material;
    manager->Apply("gray");
    EXPECT_EQ(blit->GetPass()->material, manager->postProcessMaterials[1].material);

    // Switches straight from one effect to another, with no Stop in between.
    manager->Apply("blur");
    EXPECT_EQ(manager->GetCurrentEffect(), "blur");
    EXPECT_EQ(manager->GetCurrentMaterial(), manager->postProcessMaterials[1].material.get());

    // An unknown name stops the running effect first.
    manager->Apply("sepia");
    // The warning quotes the name that was asked for.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "'sepia'"));
    EXPECT_FALSE(manager->GetCurrentEffect());
    EXPECT_EQ(manager->GetCurrentMaterial(), nullptr);
    EXPECT_EQ(blit->GetPass()->material, nullptr);
    // A failed Apply leaves the same state as Stop: no effect, no material on the pass and the
    // feature off.
    EXPECT_FALSE(blit->IsActive());

    // Starting again after the failed name shows that the manager is still usable; Stop then
    // clears everything by the direct way.
    manager->Apply("gray");
    manager->Stop();
    EXPECT_FALSE(blit->IsActive());
    EXPECT_EQ(blit->GetPass()->material, nullptr);
    EXPECT_FALSE(manager->GetCurrentEffect());
}

TEST_F(PostEffectTest, ScriptsSetParametersOfEveryTypeOnTheRunningMaterial) {
    NewMainCamera();
    PostProcessingEffectManager* manager = NewManager();
    // Lua gets a raw pointer below, and this shared pointer keeps the texture alive while the
    // script and the material use it.
    auto texture = std::make_shared<render::RenderTexture>(2, 2, 0);
    lua::Environment environment;
    lua::BindScene(environment);
    // The scripts need the scene binding for the vectors, the render binding for the texture and
    // the manager's own for SetParam.
    render::BindRenderObjects(environment);
    BindPostProcessingEffectManager(environment);
    lua_State* L = environment.State();
    lua::Value<PostProcessingEffectManager*>::Push(L, manager);
    lua_setglobal(L, "effects");
    lua::Value<render::Texture*>::Push(L, texture.get());
    lua_setglobal(L, "texture");
    // The assertion leaves the lambda and not the test, so later checks still run after a failed
    // script. The equals sign makes Lua use the rest of the chunk name as it stands in messages.
    auto run = [&](const std::string& code) {
        auto error = environment.DoString(code, "=test");
        ASSERT_FALSE(error) << error->Message();
    };

    // No effect is running yet, so the value has no material to go to and is dropped rather than
    // kept for the next Apply.
    run(R"(effects:SetParam("_Ignored", 1.0))");
    manager->Apply("gray");
    // The Lua value decides the property type: 3 is stored as an integer, 2.5 as a float, booleans
    // as 1.0 or 0.0.
    run(R"(
        effects:SetParam("_Int", 3)
        effects:SetParam("_Float", 2.5)
        effects:SetParam("_On", true)
        effects:SetParam("_Off", false)
        effects:SetParam("_V2", Native.Vector2(1, 2))
        effects:SetParam("_V3", Native.Vector3(1, 2, 3))
        effects:SetParam("_V4", Native.Vector4(1, 2, 3, 4))
        effects:SetParam("_Tex", texture)
    )");
    const render::Material& material = *manager->GetCurrentMaterial();
    // Applying gray afterwards must not bring the earlier value back.
    EXPECT_FALSE(material.HasProperty(render::Shader::PropertyToID("_Ignored")));
    EXPECT_EQ(material.GetInt("_Int"), 3);
    EXPECT_EQ(material.GetInt("_Float"), 0) << "a number with a fraction is a float";
    EXPECT_EQ(material.GetFloat("_Float"), 2.5f);
    EXPECT_EQ(material.GetFloat("_On"), 1.0f);
    EXPECT_EQ(material.GetFloat("_Off"), 0.0f);
    // Shorter vectors are filled up with zeros to four components.
    EXPECT_EQ(material.GetVector("_V2"), glm::vec4(1, 2, 0, 0));
    EXPECT_EQ(material.GetVector("_V3"), glm::vec4(1, 2, 3, 0));
    EXPECT_EQ(material.GetVector("_V4"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(material.GetTexture("_Tex"), texture.get());
    // The parameters went to the running material alone; blur's material has none of them.
    EXPECT_FALSE(
        manager->postProcessMaterials[1].material->HasProperty(render::Shader::PropertyToID("_Int")));
}

// An effect applied by an environment that a restart closes keeps running with a texture of the destroyed
// package as no texture; the next environment applies another effect over it.
TEST_F(PostEffectTest, AnEffectAppliedBeforeARestartRunsOnAndTheNextEnvironmentSwitchesIt) {
    render::Camera* camera = NewMainCamera(std::make_shared<render::RenderTexture>(4, 2, 0));
    PostProcessingEffectManager* manager = NewManager();
    auto texture = std::make_shared<render::RenderTexture>(2, 2, 0);
    // Each call builds a new environment, as a restart would, and returns it so that the caller
    // decides when it closes. It reports errors with ADD_FAILURE because ASSERT macros cannot be
    // used in a function that returns a value.
    auto Scripts = [&](const char* code) {
        auto environment = std::make_unique<lua::Environment>();
        lua::BindScene(*environment);
        render::BindRenderObjects(*environment);
        BindPostProcessingEffectManager(*environment);
        lua::Value<PostProcessingEffectManager*>::Push(environment->State(), manager);
        lua_setglobal(environment->State(), "effects");
        // On the second call the texture is already gone and a null pointer is pushed; that script
        // does not use it.
        lua::Value<render::Texture*>::Push(environment->State(), texture.get());
        lua_setglobal(environment->State(), "texture");
        if (auto error = environment->DoString(code, "=test"))
            ADD_FAILURE() << error->Message();
        return environment;
    };
    // The environment closes right after the script, while the manager and the running effect stay
    // in the scene.
    Scripts(R"(effects:Apply("gray") effects:SetParam("_Tex", texture))")->Dispose();
    // Destroyed before the reference is dropped, so the material is left with a texture that
    // counts as destroyed.
    engine::Object::Destroy(texture.get());
    texture.reset();
    // From here on, errors can come just from rendering with the lost texture or from the second
    // environment.
    log.Clear();
    // Several frames, so the effect is shown to keep running and not merely to survive the first
    // render.
    for (int i = 0; i < 3; ++i) {
        engine::World::RunFrame(0.1f);
        camera->Render();
    }
    ASSERT_NE(manager->GetCurrentMaterial(), nullptr);
    EXPECT_EQ(manager->GetCurrentMaterial()->GetTexture("_Tex"), nullptr);
    // Kept in a variable so that this environment stays open while the camera renders with the
    // effect it applied.
    auto next = Scripts(R"(effects:Apply("blur"))");
    camera->Render();
    EXPECT_EQ(manager->GetCurrentEffect(), "blur");
    EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 0u);
}

TEST_F(PostEffectTest, TheBlitPassRunsThroughTheMaterialAndCopiesBack) {
    // Pass 0 inverts the colour: a CPU stand-in of the effect's shader.
    shader->SetPassProgram(0, [](const render::Texture& source, glm::vec2 uv, const render::Material&) {
        // The subtraction covers alpha too, so an opaque texel comes out with alpha 0.
        return glm::vec4(1.0f) - render::Graphics::Sample(source, uv);
    });
    // Float texels hold 0.25 and 0.75 exactly, which the exact comparison below needs; eight-bit
    // channels would round them.
    auto target = std::make_shared<render::RenderTexture>(4, 2, 0, render::RenderTextureFormat::ARGBFloat);
    // Recorded commands name their textures, so the target needs a name to be recognised.
    target->SetName("cameraTarget");
    target->Clear({0.25f, 0.5f, 0.75f, 1.0f});
    render::Camera* camera = NewMainCamera(target);
    // Recording begins before the first render, so an empty list proves that the feature did no
    // work without a material.
    render::RenderRecorder::Start(16);
    camera->Render();
    EXPECT_TRUE(render::RenderRecorder::Commands().empty()) << "no material, no work";

    PostProcessingEffectManager* manager = NewManager();
    manager->Apply("gray");
    // Taken before the render and compared after it, so a command buffer that was not returned to
    // the pool shows up.
    const size_t buffers = render::CommandBufferPool::Outstanding();
    camera->Render();

    // (0.25, 0.5, 0.75, 1) inverted is (0.75, 0.5, 0.25, 0). Finding it in the target proves that
    // both the effect and the copy back took place.
    EXPECT_EQ(target->SampleTexel(3, 1), glm::vec4(0.75f, 0.5f, 0.25f, 0.0f));
    const auto& commands = render::RenderRecorder::Commands();
    // One blit goes through the material into the temporary and a second returns the result, so
    // the effect does not read and write the target at once. The count is asserted because both
    // entries are indexed below.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].source, "cameraTarget");
    EXPECT_EQ(commands[0].destination, texts::kTemporaryTextureName);
    EXPECT_EQ(commands[0].materialPass, 0);
    EXPECT_EQ(commands[0].material.Get(), manager->GetCurrentMaterial());
    EXPECT_EQ(commands[0].materialState->GetVector(texts::kScaleProperty), glm::vec4(1, 1, 0, 0));
    EXPECT_EQ(commands[1].source, texts::kTemporaryTextureName);
    EXPECT_EQ(commands[1].destination, "cameraTarget");
    // No material on the way back: a plain copy, or the effect would be applied twice.
    EXPECT_EQ(commands[1].material.Get(), nullptr);
    EXPECT_EQ(commands[1].bufferName, texts::kCommandBufferName);
    EXPECT_EQ(commands[1].passName, texts::kPassName);
    EXPECT_EQ(render::CommandBufferPool::Outstanding(), buffers);
    // The pass still holds its temporary after the render, which lets the test check that it took
    // the target's width.
    const render::RenderTexture* temporary = blit->GetPass()->GetTemporary().GetTexture();
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->GetWidth(), 4);
    // Source and temporary have the same size, so point filtering copies texels without blending
    // neighbours.
    EXPECT_EQ(temporary->GetFilterMode(), render::FilterMode::Point);
}

TEST_F(PostEffectTest, RendererFeaturesAreFoundByNameAndAnUnreadableListStaysNone) {
    // Has the same default name as the fixture's blit. The lookup below must return this one, so
    // the feature added last wins.
    auto later = std::make_shared<DynamicBlitFeature>();
    renderer->AddFeature(later);
    auto other = std::make_shared<DynamicBlitFeature>("Outline");
    renderer->AddFeature(other);
    EXPECT_EQ(ScriptableRendererExtension::GetRendererFeature(renderer, texts::kBlitFeatureName), later);
    EXPECT_EQ(ScriptableRendererExtension::GetRendererFeature(renderer, "Outline"), other);
    EXPECT_EQ(ScriptableRendererExtension::GetRendererFeature(renderer, "Missing"), nullptr);
    // A null renderer is answered with null, like an unknown name.
    EXPECT_EQ(ScriptableRendererExtension::GetRendererFeature(nullptr, "Outline"), nullptr);

    auto hidden = std::make_shared<render::ScriptableRenderer>();
    hidden->AddFeature(std::make_shared<DynamicBlitFeature>());
    // The first lookup happens while the list cannot be read, and the renderer is remembered as
    // having no features.
    hidden->SetFeaturesAvailable(false);
    EXPECT_EQ(ScriptableRendererExtension::GetRendererFeature(hidden, texts::kBlitFeatureName), nullptr);
    hidden->SetFeaturesAvailable(true);
    EXPECT_EQ(ScriptableRendererExtension::GetRendererFeature(hidden, texts::kBlitFeatureName), nullptr)
        << "read once per renderer";
}

TEST_F(PostEffectTest, MaterialSwitcherSwapsByIndexAndIgnoresEverythingElse) {
    engine::SceneObject* object = engine::SceneObject::Create("switched");
    auto* meshRenderer = object->AddComponent<render::MeshRenderer>();
    auto start = std::make_shared<render::Material>(shader);
    meshRenderer->SetSharedMaterial(start);
    auto* switcher = object->AddComponent<MaterialSwitcher>();
    auto red = std::make_shared<render::Material>(shader);
    // Entry 0 has a material and entry 1 is empty, so index 1 is in range but has nothing to
    // switch to.
    switcher->materialsDict = {red, nullptr};

    // Below the range, the empty entry and one past the end: each must leave the starting material
    // in place.
    for (int index : {-1, 1, 2})
        switcher->Switch(index);
    EXPECT_EQ(meshRenderer->GetSharedMaterial(), start.get());
    // The refused calls left the switcher usable, and a valid index takes effect at once, without
    // a frame.
    switcher->Switch(0);
    EXPECT_EQ(meshRenderer->GetSharedMaterial(), red.get());
    EXPECT_TRUE(meshRenderer->OwnsMaterial(0));
}

TEST_F(PostEffectTest, TemplatesGiveTheEffectListAndTheSwitcherMaterials) {
    // Instantiate finds both components by their type names, so they must be registered first.
    RegisterPostEffectComponentTypes();
    // The first effect gives its material as null and the second leaves the field out; both are
    // valid entries.
    const auto document = nlohmann::json::parse(R"({
        "components": [
            {"type": "PostProcessingEffectManager",
             "fields": {"postProcessMaterials": [{"materialName": "gray", "material": null}, {"materialName": "blur"}]}},
            {"type": "MaterialSwitcher", "fields": {"materialsDict": [null, null, null]}}
        ]})");
    engine::SceneObject* object = engine::Instantiate(document);
    ASSERT_NE(object, nullptr);
    auto* manager = object->GetComponent<PostProcessingEffectManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->postProcessMaterials.size(), 2u);
    EXPECT_EQ(manager->postProcessMaterials[1].materialName, "blur");
    EXPECT_EQ(manager->postProcessMaterials[0].material, nullptr);
    ASSERT_NE(object->GetComponent<MaterialSwitcher>(), nullptr);
    // Empty entries keep their places, so the indexes used with Switch still match the template's
    // order.
    EXPECT_EQ(object->GetComponent<MaterialSwitcher>()->materialsDict.size(), 3u);
}

TEST_F(PostEffectTest, ScriptsSwitchTheMaterialByIndex) {
    engine::SceneObject* object = engine::SceneObject::Create("switched");
    auto* meshRenderer = object->AddComponent<render::MeshRenderer>();
    auto* switcher = object->AddComponent<MaterialSwitcher>();
    auto red = std::make_shared<render::Material>(shader);
    auto blue = std::make_shared<render::Material>(shader);
    // Two different materials, so the result tells which index the script's call reached.
    switcher->materialsDict = {red, blue};
    lua::Environment environment;
    lua::BindScene(environment);
    BindMaterialSwitcher(environment);
    // Indexes count from zero even when given from Lua: 1 selects blue, the second entry. 2 is
    // then past the end and leaves blue in place.
    const auto error = environment.DoString(R"(
        local N = Native
        local switcher = N.SceneObject.Find("switched"):GetComponent(N.typeof(N.MaterialSwitcher))
        switcher:Switch(1)
        switcher:Switch(2)
    )",
                                            "=test");
    ASSERT_FALSE(error) << error->Message();
    EXPECT_EQ(meshRenderer->GetSharedMaterial(), blue.get());
}

} // namespace
