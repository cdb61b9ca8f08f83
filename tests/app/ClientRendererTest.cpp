/*
 * Follows a post effect from a loaded scene to the draw commands of a frame. The client's
 * components and renderer are installed first, then the scene is loaded and run, and the manager
 * hands out the blit feature it reached. Applying a named effect must activate that feature with
 * the effect's material, and stopping must undo both.
 */
#include "app/ClientRenderer.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/RenderPipeline.h"
#include "Platform/Render/RenderRecorder.h"
#include "Platform/Render/Shader.h"
#include "Scripts/PostEffect/DynamicBlitFeature.h"
#include "Scripts/PostEffect/PostEffectTexts.h"
#include "Scripts/PostEffect/PostProcessingEffectManager.h"
#include "app/ClientComponents.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace {

namespace texts = post_effect_texts;

class ClientRendererTest : public EngineTest {
protected:
    // The recorder, the pipeline and the shader registry are reached through static calls and
    // would outlive the test, so they are put back before the engine fixture goes down.
    void TearDown() override {
        render::RenderRecorder::Stop();
        render::RenderPipeline::Reset();
        render::Shader::ClearRegistry();
        EngineTest::TearDown();
    }
};

// A scene as content writes it: a main camera with its pipeline data, and the effects beside it.
const nlohmann::json kScene = nlohmann::json::parse(R"({"objects": [
    {"name": "Main", "tag": "MainCamera",
     "components": [{"type": "Camera"}, {"type": "PipelineCameraData"}]},
    {"name": "Effects", "components": [{"type": "PostProcessingEffectManager"}]}
]})");

TEST_F(ClientRendererTest, EffectsReachTheBlitFeatureOfTheClientsRenderer) {
    // The scene names its components by type text, so the types are registered before LoadScene.
    RegisterClientComponents();
    InstallClientRenderer();
    ASSERT_TRUE(engine::World::LoadScene("Scene", kScene));
    engine::World::RunFrame(0.1f);
    engine::World::RunFrame(0.1f);
    auto* manager = engine::World::FindObjectOfType<PostProcessingEffectManager>();
    ASSERT_NE(manager, nullptr);
    // The cast gives null both when there is no feature and when it is of another type, so the
    // next assertion covers both.
    auto* blit = dynamic_cast<DynamicBlitFeature*>(manager->GetPostProcessFeature().get());
    ASSERT_NE(blit, nullptr) << "the main camera's renderer carries the blit feature";

    const auto material = std::make_shared<render::Material>(render::Shader::Register("Hidden/Grey", 1));
    manager->postProcessMaterials.push_back({"Grey", material});
    manager->Apply("Grey");
    EXPECT_FALSE(log.Contains(texts::kNoBlitFeature));
    EXPECT_TRUE(blit->IsActive());
    EXPECT_EQ(blit->GetPass()->material, material);

    // Recording starts after Apply, so the commands come from a frame drawn with the effect
    // already set.
    render::RenderRecorder::Start(16);
    engine::World::RunFrame(0.1f);
    bool blitted = false;
    for (const render::CommandRecord& record : render::RenderRecorder::Commands())
        blitted = blitted || record.material.Get() == material.get();
    EXPECT_TRUE(blitted) << "the frame's render blits through the effect";

    manager->Stop();
    EXPECT_FALSE(blit->IsActive());
    EXPECT_EQ(blit->GetPass()->material, nullptr);
}

} // namespace
