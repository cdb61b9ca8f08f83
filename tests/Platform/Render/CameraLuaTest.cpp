/*
 * Drives cameras from Lua scripts and checks the outcome from C++. A test builds the scene in C++,
 * runs a script against the bound environment, then reads the script's globals back or renders a
 * frame and looks at the records. Script variables without "local" are the channel between the two
 * sides, and they also last from one Run to the next.
 */
#include "Platform/Render/CameraLua.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Render/CameraTexts.h"
#include "Platform/Render/PipelineCameraData.h"
#include "Platform/Render/RenderLua.h"
#include "tests/Platform/Lua/LuaFixture.h"
#include "tests/Platform/Render/CameraFixture.h"

#include <string>

namespace render {
namespace {

class CameraLuaTest : public lua::test::LuaTestOn<CameraTest> {
protected:
    void SetUp() override {
        LuaTestOn::SetUp();
        lua::BindScene(env);
        BindRenderObjects(env);
        BindCameras(env);
    }
};

TEST_F(CameraLuaTest, ScriptsPickTheGroundThroughTheMainCamera) {
    Camera* camera = NewCamera("map", {50, 100, 50}, {90, 0, 0});
    camera->GetSceneObject().SetTag(std::string(camera_texts::MainCameraTag));
    // The script divides the origin's height by the downward direction to find where the ray meets
    // y = 0, then projects that point back to the screen.
    Run(R"(
        local camera = Native.Camera.main
        camera.orthographic = true
        camera.orthographicSize = 10
        local ray = camera:ScreenPointToRay(Native.Vector3(199, 99, 0))
        local point = ray:GetPoint(-ray.origin.y / ray.direction.y)
        x, z = point.x, point.z
        local screen = camera:WorldToScreenPoint(point)
        sx, sy = screen.x, screen.y
        width = camera.pixelWidth
    )");
    // The view is 20 high and, at 200 x 100, 40 wide. Pixel 199 gives 50 + (2 * 199 / 200 - 1) *
    // 20 = 69.8, and pixel 99 gives 50 + (2 * 99 / 100 - 1) * 10 = 59.8.
    EXPECT_NEAR(Global("x").AsNumber(), 69.8, 1e-3);
    EXPECT_NEAR(Global("z").AsNumber(), 59.8, 1e-3);
    EXPECT_NEAR(Global("sx").AsNumber(), 199, 1e-2);
    EXPECT_NEAR(Global("sy").AsNumber(), 99, 1e-2);
    EXPECT_EQ(Global("width").AsInteger(), 200);
}

TEST_F(CameraLuaTest, ScriptsStackOverlayCamerasAndSetTheShadowDistance) {
    Camera* main = NewCamera("main");
    main->GetSceneObject().SetTag(std::string(camera_texts::MainCameraTag));
    Camera* ui = NewCamera("ui");
    ui->GetSceneObject().AddComponent<PipelineCameraData>();
    main->GetSceneObject().AddComponent<PipelineCameraData>();
    RenderRecorder::Start(4);
    Run(R"(
        local ui = Native.SceneObject.Find("ui"):GetComponent(Native.typeof(Native.Camera))
        local data = ui:GetPipelineCameraData()
        data.renderType = Native.CameraRenderType.Overlay
        local host = Native.Camera.main:GetPipelineCameraData()
        host:AppendToStack(ui)
        count = host.stackCount
        removedMissing = host:RemoveFromStack(Native.Camera.main)
        Native.RenderPipeline.shadowDistance = 120
        distance = Native.RenderPipeline.shadowDistance
    )");
    EXPECT_EQ(Global("count").AsInteger(), 1);
    // The main camera was never put on its own stack, so removing it reports false instead of
    // raising an error.
    EXPECT_FALSE(Global("removedMissing").AsBool());
    EXPECT_DOUBLE_EQ(Global("distance").AsNumber(), 120.0);
    engine::World::RunFrame(0.02f);
    // One record for the base camera and one for its overlay; the assertion guards the index 1
    // used below.
    ASSERT_EQ(RenderRecorder::Records().size(), 2u);
    EXPECT_EQ(RenderRecorder::Records()[1].camera.Get(), ui);
    EXPECT_FLOAT_EQ(RenderRecorder::Records()[1].shadowDistance, 120.0f);
}

TEST_F(CameraLuaTest, ADestroyedCameraIsADeadHandle) {
    Camera* camera = NewCamera("gone");
    camera->GetSceneObject().SetTag(std::string(camera_texts::MainCameraTag));
    Run("held = Native.Camera.main");
    engine::Object::DestroyImmediate(&camera->GetSceneObject());
    Run("noMain = Native.Camera.main == nil");
    EXPECT_TRUE(Global("noMain").AsBool());
    // The global still holds the handle after the object is gone, and reading a property through
    // it must raise a script error.
    Fails("return held.depth");
}

} // namespace
} // namespace render
