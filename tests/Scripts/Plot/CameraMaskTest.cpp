/*
 * Checks the size and place of the two bars that CameraMask lays over a camera's view. Each test
 * builds a camera object with bar children, adds the mask, runs a world frame and reads the
 * children's local transforms. The expected numbers follow from half the view height h, the
 * screen's aspect and the bar's position value u, clamped to 0..1.
 */
#include "Scripts/Plot/CameraMask.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/Camera.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <glm/glm.hpp>

namespace {

class CameraMaskTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // 1280 by 640 gives the aspect of 2 on which the expected widths rest.
        engine::ScreenInfo::Current().width = 1280;
        engine::ScreenInfo::Current().height = 640;
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The screen size is shared state outside the world, so it is put back for the tests that
        // follow.
        engine::ScreenInfo::Reset();
    }
};

// The label and u go into the failure text, since the calls in a loop share one source line.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const char* what, float u) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what << " u=" << u;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what << " u=" << u;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what << " u=" << u;
}

TEST_F(CameraMaskTest, BarsCoverTheClampedPartsOfTheViewsHalfHeight) {
    // Both bars share the scale; upY is the upper bar's local height for the given u.
    struct Case {
        bool orthographic;
        float u;
        glm::vec3 scale;
        float upY;
    };
    // Orthographic size 5 (h = 5); field of view 90 (h = tan 45 = 1); aspect 2.
    const Case cases[] = {
        {true, 0.25f, {20, 5, 1}, 6.25f}, {true, 2.0f, {20, 5, 1}, 2.5f}, {true, -1.0f, {20, 5, 1}, 7.5f},
        {true, 0.0f, {20, 5, 1}, 7.5f},   {false, 0.5f, {4, 1, 1}, 1.0f},
    };
    // A bar is 2 * h * aspect wide and h high, with the upper one at h * (1.5 - u). For h = 5 the
    // width is 20, and u = 0.25 gives 6.25; u = 2 counts as 1 and gives 2.5; u = -1 counts as 0
    // and gives 7.5.
    for (const Case& c : cases) {
        engine::SceneObject* object = engine::SceneObject::Create("MaskCamera");
        auto* camera = object->AddComponent<render::Camera>();
        camera->SetOrthographic(c.orthographic);
        camera->SetOrthographicSize(5.0f);
        camera->SetFieldOfView(90.0f);
        // The bars are plain children known by name; the test hands the mask no reference to them.
        engine::Transform& up = engine::SceneObject::Create("UpMask", object)->GetTransform();
        engine::Transform& down = engine::SceneObject::Create("DownMask", object)->GetTransform();
        auto* mask = object->AddComponent<CameraMask>();
        mask->UpMaskPos = c.u;
        engine::World::RunFrame(0.1f);
        ExpectVec(up.GetLocalScale(), c.scale, "up scale", c.u);
        ExpectVec(up.GetLocalPosition(), {0, c.upY, 1}, "up position", c.u);
        ExpectVec(down.GetLocalScale(), c.scale, "down scale", c.u);
        // The lower bar's position value is left at its default, 0.25, so it stays at -1.25 * h
        // whatever u is: -6.25 for h = 5.
        ExpectVec(down.GetLocalPosition(), {0, c.scale.y * (0.25f - 1.5f), 1}, "down position", c.u);
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(CameraMaskTest, BarsFollowTheCameraAfterEveryFrame) {
    engine::SceneObject* object = engine::SceneObject::Create("MaskCamera");
    auto* camera = object->AddComponent<render::Camera>();
    camera->SetOrthographic(true);
    engine::Transform& up = engine::SceneObject::Create("UpMask", object)->GetTransform();
    object->AddComponent<CameraMask>();
    engine::World::RunFrame(0.1f);
    // The size changes after the mask has already placed the bar once. With h = 2 the next frame
    // must give a width of 2 * 2 * 2 = 8 and a height of 2.
    camera->SetOrthographicSize(2.0f);
    engine::World::RunFrame(0.1f);
    ExpectVec(up.GetLocalScale(), {8, 2, 1}, "up scale", 0.25f);
}

} // namespace
