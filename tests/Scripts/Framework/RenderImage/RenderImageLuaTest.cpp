/*
 * Runs Lua snippets against the bound render image API and checks the outcome from C++. Setup
 * registers the component types, binds the scene, UI and render image modules into one Lua
 * environment, and publishes a stage holder as a Lua global. The manager is loaded separately, so
 * a script can also run before it exists.
 */
#include "tests/Platform/UI/StageFixture.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Render/CameraTypes.h"
#include "Platform/Render/RenderComponents.h"
#include "Platform/UI/GGraph.h"
#include "Platform/UI/UILua.h"
#include "Scripts/Framework/RenderImage/RenderImageLua.h"
#include "Scripts/Framework/RenderImage/RenderImageManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

class RenderImageLuaTest : public ui::test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        render::RegisterCameraTypes();
        RegisterRenderImageComponentTypes();
        lua::BindScene(environment);
        ui::BindUI(environment);
        BindRenderImage(environment);
        holder->SetSize(64.0f, 32.0f);
        root().AddChild(holder);
        lua::Value<ui::GGraph*>::Push(environment.State(), holder.get());
        lua_setglobal(environment.State(), "holder");
    }

    void Run(const std::string& code) {
        auto error = environment.DoString(code, "=test");
        ASSERT_FALSE(error) << error->Message();
    }

    // The template has just a camera and a render image, with no model or background children, so
    // the script must cope with those being absent.
    static void LoadManager() {
        engine::SceneObject* object =
            engine::Instantiate(nlohmann::json::parse(R"({"components": [{"type": "RenderImageManager"}]})"));
        object->GetComponent<RenderImageManager>()->RenderImageTemplate =
            std::make_shared<assets::TemplateAsset>(
                "RenderImage",
                nlohmann::json::parse(R"({"components": [{"type": "Camera"}, {"type": "RenderImage"}]})"));
    }

    // Declared before the environment so that it is destroyed after it; the Lua global refers to
    // this object through a raw pointer.
    std::shared_ptr<ui::GGraph> holder = std::make_shared<ui::GGraph>();
    lua::Environment environment;
};

TEST_F(RenderImageLuaTest, ScriptsTakeSetAndReleaseAnImage) {
    Run("early = Native.RenderImageManager.GetRenderImage(holder, nil, true, false)");
    EXPECT_TRUE(environment.Global().Get("early").IsNil());
    LoadManager();
    // The second Release must change nothing, which the free count of 1 below confirms.
    Run(R"(
        image = Native.RenderImageManager.GetRenderImage(holder, nil, true, false)
        wasOrthographic = image.Orthographic
        image.Orthographic = false
        image.PostProcessing = true
        image:SetBgImage(holder, nil)
        Native.RenderImageManager.LightenRenderImage(true)
        image:Release()
        image:Release()
    )");
    EXPECT_TRUE(environment.Global().Get("wasOrthographic").AsBool());
    // A released image is inactive, so the search passes true to include inactive children.
    auto* image = RenderImageManager::Instance()->GetSceneObject().GetComponentInChildren<RenderImage>(true);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->GetPostProcessing());
    EXPECT_FALSE(image->GetOrthographic());
    EXPECT_EQ(RenderImageManager::Instance()->GetFreeCount(), 1u);
}

} // namespace
