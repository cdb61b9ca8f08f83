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
    Run(R"(
        local camera = Native.Camera.main
        camera.orthographic = true
        camera.orthographicSize = 10
        local ray = camera:ScreenPointToRay(Native.Vector3(199, 99, 0))
        local ground = Native.Plane(Native.Vector3(0, 1, 0), 0)
        local ahead, enter = ground:Raycast(ray)
        local point = ray:GetPoint(enter)
        ahead_ok, x, z = ahead, point.x, point.z
        local screen = camera:WorldToScreenPoint(point)
        sx, sy = screen.x, screen.y
        width = camera.pixelWidth
    )");
    EXPECT_TRUE(Global("ahead_ok").AsBool());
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
    EXPECT_FALSE(Global("removedMissing").AsBool());
    EXPECT_DOUBLE_EQ(Global("distance").AsNumber(), 120.0);
    engine::World::RunFrame(0.02f);
    ASSERT_EQ(RenderRecorder::Records().size(), 2u);
    EXPECT_EQ(RenderRecorder::Records()[1].camera.Get(), ui);
    EXPECT_FLOAT_EQ(RenderRecorder::Records()[1].shadowDistance, 120.0f);
}

TEST_F(CameraLuaTest, RectsAndBoundsAreCopiedValues) {
    Run(R"(
        local r = Native.Rect(-20, -20, 40, 40)
        local copy = r
        inside = r:Contains(Native.Vector2(19.5, -20))
        outside = r:Contains(Native.Vector2(20, 0))
        xMax = r.xMax
        local m = Native.Rect.MinMaxRect(0, 0, 2, 3)
        mh = m.height
        local b = Native.Bounds(Native.Vector3(0, 0, 0), Native.Vector3(2, 2, 2))
        b:Encapsulate(Native.Vector3(3, 0, 0))
        bMaxX = b.max.x
        local hit, distance = b:IntersectRay(Native.Ray(Native.Vector3(-10, 0, 0), Native.Vector3(1, 0, 0)))
        rayHit, rayDistance = hit, distance
    )");
    EXPECT_TRUE(Global("inside").AsBool());
    EXPECT_FALSE(Global("outside").AsBool());
    EXPECT_DOUBLE_EQ(Global("xMax").AsNumber(), 20.0);
    EXPECT_DOUBLE_EQ(Global("mh").AsNumber(), 3.0);
    EXPECT_DOUBLE_EQ(Global("bMaxX").AsNumber(), 3.0);
    EXPECT_TRUE(Global("rayHit").AsBool());
    EXPECT_NEAR(Global("rayDistance").AsNumber(), 9.0, 1e-5);
}

TEST_F(CameraLuaTest, ADestroyedCameraIsADeadHandle) {
    Camera* camera = NewCamera("gone");
    camera->GetSceneObject().SetTag(std::string(camera_texts::MainCameraTag));
    Run("held = Native.Camera.main");
    engine::Object::DestroyImmediate(&camera->GetSceneObject());
    Run("noMain = Native.Camera.main == nil");
    EXPECT_TRUE(Global("noMain").AsBool());
    Fails("return held.depth");
}

} // namespace
} // namespace render
