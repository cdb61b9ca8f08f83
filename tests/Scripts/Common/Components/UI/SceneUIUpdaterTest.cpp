#include "Scripts/Common/Components/UI/SceneUIUpdater.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Render/Camera.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/UILua.h"
#include "Scripts/Common/Components/Camera/CameraController.h"
#include "Scripts/Common/Components/UI/EfficientUtility.h"
#include "Scripts/Common/Components/UI/SceneUILua.h"
#include "tests/Platform/Lua/LuaFixture.h"
#include "tests/Platform/UI/StageFixture.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

using engine::SceneObject;

// Where a UI object is put before a frame, to see whether the frame moved it.
constexpr glm::vec2 kUnplaced{-1000.0f, -1000.0f};

class SceneUIUpdaterTest : public ui::test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        parent = Panel("layer", 100, 50, 400, 300);
        updater = SceneObject::Create("updater")->AddComponent<SceneUIUpdater>();
    }
    void TearDown() override {
        tween::TweenManager::Instance().KillAll();
        StageTest::TearDown();
    }

    // A main camera at the origin looking along +z.
    static render::Camera* MainCamera(bool orthographic, float size = 5.0f) {
        SceneObject* object = SceneObject::Create("camera");
        object->SetTag(render::Camera::GetMainCameraTag());
        auto* camera = object->AddComponent<render::Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(size);
        return camera;
    }

    std::shared_ptr<ui::GObject> Label(ui::GComponent* owner) {
        auto label = std::make_shared<ui::GObject>();
        if (owner) {
            owner->AddChild(label);
        }
        label->SetPosition(kUnplaced.x, kUnplaced.y);
        return label;
    }

    // Runs a frame and tells whether it moved the label (putting it back out of place).
    static bool Placed(ui::GObject& label) {
        label.SetPosition(kUnplaced.x, kUnplaced.y);
        engine::World::RunFrame(1.0f / 60.0f);
        return label.GetPosition() != kUnplaced;
    }

    std::shared_ptr<ui::GComponent> parent;
    SceneUIUpdater* updater = nullptr;
};

TEST_F(SceneUIUpdaterTest, AFollowerIsPlacedOnlyWhenItsTargetOrTheCameraMoves) {
    render::Camera* camera = MainCamera(false);
    auto label = Label(parent.get());
    engine::Transform& target = SceneObject::Create("target")->GetTransform();
    updater->AddFollowUI(label.get(), &target);

    EXPECT_FALSE(Placed(*label)) << "the target stands where the remembered position starts";
    target.SetPosition({0, 0, 10});
    EXPECT_TRUE(Placed(*label));
    // The screen centre (640, 360) in the parent's space.
    EXPECT_EQ(label->GetPosition(), glm::vec2(540, 310));
    EXPECT_TRUE(label->GetIgnoreFlipPosition());
    EXPECT_FALSE(Placed(*label)) << "a still scene moves nothing";

    updater->SetFollowUIHidden(label.get(), true);
    target.SetPosition({0, 0, 20});
    EXPECT_FALSE(Placed(*label)) << "a hidden follower is not moved";
    updater->SetFollowUIHidden(label.get(), false);
    EXPECT_TRUE(Placed(*label)) << "shown again, it follows the target's new position";
    EXPECT_FALSE(Placed(*label));

    camera->GetTransform().SetPosition({1, 0, 0});
    EXPECT_TRUE(Placed(*label)) << "a camera move places every follower";
    EXPECT_FALSE(Placed(*label));
}

TEST_F(SceneUIUpdaterTest, GoneUIObjectsAreDroppedAndGoneTargetsSkipped) {
    MainCamera(false);
    auto kept = Label(parent.get());
    auto disposed = Label(parent.get());
    auto parentless = Label(nullptr);
    SceneObject* target = SceneObject::Create("target");
    target->GetTransform().SetPosition({0, 0, 10});
    updater->AddFollowUI(kept.get(), &SceneObject::Create("other")->GetTransform());
    updater->AddFollowUI(disposed.get(), &target->GetTransform());
    updater->AddFollowUI(parentless.get(), &target->GetTransform());
    updater->AddFollowUI(kept.get(), &target->GetTransform());
    EXPECT_EQ(updater->FollowerCount(), 3u) << "a second registration replaces the first";

    disposed->Dispose();
    EXPECT_TRUE(Placed(*kept)) << "the replacement follows the new target";
    EXPECT_EQ(updater->FollowerCount(), 1u);
    EXPECT_EQ(parentless->GetPosition(), kUnplaced);

    SceneObject::DestroyImmediate(target);
    EXPECT_FALSE(Placed(*kept));
    EXPECT_EQ(updater->FollowerCount(), 1u) << "a gone target is skipped, not removed";
    updater->RemoveFollowUI(kept.get());
    EXPECT_EQ(updater->FollowerCount(), 0u);

    EfficientUtility::UpdateUIPosition(kept.get(), nullptr);
    EXPECT_EQ(kept->GetPosition(), kUnplaced);
}

TEST_F(SceneUIUpdaterTest, AutoScaleFollowsTheOrthographicSizeClamped) {
    render::Camera* camera = MainCamera(true);
    engine::Transform& marker = SceneObject::Create("marker")->GetTransform();
    updater->AddAutoScaleUI(&marker, 10, 0, 0.5f, 2);
    struct Case {
        float size;
        float scale;
    };
    const Case cases[] = {{40, 0.5f}, {4, 2}, {10, 1}, {std::numeric_limits<float>::quiet_NaN(), 1}, {0, 2}};
    for (const Case& c : cases) {
        camera->SetOrthographicSize(c.size);
        engine::World::RunFrame(1.0f / 60.0f);
        EXPECT_EQ(marker.GetLocalScale(), glm::vec3(c.scale)) << "size " << c.size;
    }
}

TEST_F(SceneUIUpdaterTest, ACameraChangeReappliesTheScales) {
    render::Camera* first = MainCamera(true, 10);
    engine::Transform& marker = SceneObject::Create("marker")->GetTransform();
    updater->AddAutoScaleUI(&marker, 10, 50, 0.5f, 2);
    engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(marker.GetLocalScale(), glm::vec3(1));

    marker.SetLocalScale(glm::vec3(3));
    engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(marker.GetLocalScale(), glm::vec3(3)) << "no zoom change, no scale";

    first->GetSceneObject().SetActive(false);
    render::Camera* second = MainCamera(true, 10);
    engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(marker.GetLocalScale(), glm::vec3(1)) << "the same size on a new camera is applied again";

    marker.SetLocalScale(glm::vec3(3));
    second->GetSceneObject().SetActive(false);
    MainCamera(false);
    engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(marker.GetLocalScale(), glm::vec3(3)) << "a perspective camera without controller never zooms";
}

TEST_F(SceneUIUpdaterTest, APerspectiveCameraZoomsByItsControllersDistance) {
    SceneObject* object = SceneObject::Create("scene camera");
    object->SetActive(false);
    object->SetTag(render::Camera::GetMainCameraTag());
    object->AddComponent<render::Camera>();
    auto* controller = object->AddComponent<CameraController>();
    controller->LimitArea = engine::Rect(-500, -500, 1000, 1000);
    controller->LimitDistance = {10, 200};
    controller->Distance = 100;
    object->SetActive(true);
    engine::Transform& marker = SceneObject::Create("marker")->GetTransform();
    updater->AddAutoScaleUI(&marker, 10, 50, 0.1f, 2);
    engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(marker.GetLocalScale().x, 0.5f);
    controller->Distance = 20;
    engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(marker.GetLocalScale().x, 2.0f) << "2.5 clamped";
}

class SceneUIUpdaterLuaTest : public lua::test::LuaTestOn<SceneUIUpdaterTest> {};

TEST_F(SceneUIUpdaterLuaTest, ScriptsAddTheUpdaterAndRegisterFollowers) {
    lua::BindScene(env);
    ui::BindUI(env);
    BindSceneUIUpdater(env);
    BindEfficientUtility(env);
    MainCamera(false);
    auto label = Label(parent.get());
    lua_State* state = L();
    lua::Value<ui::GObject*>::Push(state, label.get());
    lua_setglobal(state, "label");
    Run(R"(
        local N = Native
        local holder = N.SceneObject.Create("scripted")
        local target = N.SceneObject.Create("target")
        target.transform.position = N.Vector3(0, 0, 10)
        updater = holder:AddComponent(N.typeof(N.SceneUIUpdater))
        passes = 0
        updater.OnLateUpdate = function() passes = passes + 1 end
        updater:AddFollowUI(label, target.transform)
        N.EfficientUtility.UpdateUIPosition(label, nil)
    )");
    EXPECT_TRUE(Placed(*label));
    EXPECT_EQ(label->GetPosition(), glm::vec2(540, 310));
    EXPECT_EQ(Global("passes").AsInteger(), 1);
}

// The updater outlives the scripts' environment: their late-update function goes with it instead of
// failing in every pass, and the followers are still placed.
TEST_F(SceneUIUpdaterLuaTest, TheLateUpdateOfAClosedEnvironmentIsDropped) {
    lua::BindScene(env);
    BindSceneUIUpdater(env);
    MainCamera(false);
    auto label = Label(parent.get());
    Run(R"(
        local N = Native
        updater = N.SceneObject.Create("scripted"):AddComponent(N.typeof(N.SceneUIUpdater))
        updater.OnLateUpdate = function() end
    )");
    auto* scripted = SceneObject::Find("scripted")->GetComponent<SceneUIUpdater>();
    ASSERT_NE(scripted, nullptr);
    engine::Transform& target = SceneObject::Create("target")->GetTransform();
    scripted->AddFollowUI(label.get(), &target);
    env.Dispose();
    engine::LogCapture log;
    for (int frame = 0; frame < 3; ++frame)
        engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(scripted->OnLateUpdate);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    target.SetPosition({0, 0, 10});
    EXPECT_TRUE(Placed(*label));
}

} // namespace
