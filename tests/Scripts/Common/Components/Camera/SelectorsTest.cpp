/*
 * Runs the components that sit around the scene camera against a small scene: tap selection, focus
 * detection and the UI camera's place in a camera stack. Fingers or frames drive them, and the
 * results arrive through callbacks collected in the fixture or are read from the pipeline data of
 * the cameras. The selector also takes its map camera from a static source, which outlives a
 * single test and has to be cleared after each one.
 */
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/PipelineCameraData.h"
#include "Scripts/Common/Components/Camera/FocusListener.h"
#include "Scripts/Common/Components/Camera/RaycastGround.h"
#include "Scripts/Common/Components/Camera/TargetSelector.h"
#include "Scripts/Common/Components/Camera/UICamera.h"
#include "tests/Platform/UI/StageFixture.h"

#include <optional>
#include <vector>

namespace {

using engine::SceneObject;

// A top-down camera over a 2 x 2 x 2 box at the origin, which sits under the screen centre.
class SelectorsTest : public ui::test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        SceneObject* object = SceneObject::Create("scene camera");
        // The tag makes this the main camera, which the UI camera looks for when it picks a stack
        // to join.
        object->SetTag(render::Camera::GetMainCameraTag());
        object->GetTransform().SetPosition({0, 50, 0});
        object->GetTransform().SetEulerAngles({90, 0, 0});
        camera = object->AddComponent<render::Camera>();
        target = SceneObject::Create("target");
        target->AddComponent<physics::BoxCollider>()->SetSize({2, 2, 2});
    }
    void TearDown() override {
        // The source is static and may capture a raw camera pointer from a test. Left set, it
        // would hand a dead camera to the next one.
        TargetSelector::SetWorldMapCameraSource(nullptr);
        StageTest::TearDown();
    }

    TargetSelector* Selector() {
        auto* selector = camera->GetSceneObject().AddComponent<TargetSelector>();
        // All layer bits are set, so the layer filter excludes nothing and the tap alone decides
        // the result.
        selector->TargetLayer = ~0u;
        selector->OnSelect = [this](const physics::RaycastHit& hit) { hits.push_back(hit); };
        return selector;
    }
    // The drag between press and release carries the movement, and the release happens at the same
    // place, so the distance from first to second point is what the selector judges.
    void Tap(glm::vec2 from, glm::vec2 to) {
        Press(from);
        Drag(to);
        Release(to);
    }

    render::Camera* camera = nullptr;
    SceneObject* target = nullptr;
    std::vector<physics::RaycastHit> hits;
};

// The limit is exclusive: 4 pixels still select, while {3, 4} has a length of exactly 5 and does
// not. The third case moves just 2 pixels, so its start on the panel is what stops it.
TEST_F(SelectorsTest, ATapSelectsUnlessItMovedFivePixelsOrBeganOnUI) {
    struct Case {
        const char* name;
        glm::vec2 from, to;
        bool selected;
    };
    const glm::vec2 centre{640, 360};
    const Case cases[] = {
        {"moved 4 pixels", centre, centre + glm::vec2(4, 0), true},
        {"moved 5 pixels", centre, centre + glm::vec2(3, 4), false},
        {"began on UI, ended on the scene", {50, 50}, {52, 50}, false},
    };
    Selector();
    Panel("bar", 0, 0, 100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hits.clear();
        Tap(c.from, c.to);
        ASSERT_EQ(hits.size(), c.selected ? 1u : 0u);
        if (c.selected) {
            EXPECT_EQ(hits[0].collider.Get(), target->GetComponent<physics::BoxCollider>());
        }
    }
}

// Both callbacks add to hits, so the single entry after one tap also shows that just one of them
// ran for it.
TEST_F(SelectorsTest, AMissReportsAnEmptyHitAndThePositionGoesThroughTheMapCamera) {
    auto* selector = Selector();
    std::optional<glm::vec3> ground;
    selector->OnPosSelect = [&](const physics::RaycastHit& hit, glm::vec3 point) {
        hits.push_back(hit);
        ground = point;
    };
    Tap({100, 600}, {100, 600});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FALSE(hits[0].collider) << "a miss still reports";
    ASSERT_TRUE(ground);
    // Stage y 600 is row 720 - 1 - 600 = 119 counted from the bottom, which is how the camera
    // counts.
    const glm::vec3 own = ScreenPointToGround(*camera, {100, 720 - 1 - 600});
    EXPECT_NEAR(ground->x, own.x, 1e-3f) << "without a map camera, the selector's own";
    EXPECT_NEAR(ground->z, own.z, 1e-3f);

    SceneObject* mapObject = SceneObject::Create("map camera");
    // The map camera stands 1000 units away on x and z, so a point computed with the wrong camera
    // cannot pass by accident.
    mapObject->GetTransform().SetPosition({1000, 50, 1000});
    mapObject->GetTransform().SetEulerAngles({90, 0, 0});
    auto* mapCamera = mapObject->AddComponent<render::Camera>();
    TargetSelector::SetWorldMapCameraSource([mapCamera] { return mapCamera; });
    Tap({100, 600}, {100, 600});
    const glm::vec3 map = ScreenPointToGround(*mapCamera, {100, 720 - 1 - 600});
    EXPECT_NEAR(ground->x, map.x, 1e-3f);
    EXPECT_NEAR(ground->z, map.z, 1e-3f);
}

// Two frames with the box in view must give one enter, because the listener reports changes and
// not states. Comparing the full list also catches a repeated or reversed report.
TEST_F(SelectorsTest, FocusListenerReportsEnterAndLeaveOnce) {
    auto* listener = target->AddComponent<FocusListener>();
    std::vector<std::string> seen;
    listener->FocusEnter = [&] { seen.push_back("enter"); };
    listener->FocusLeave = [&] { seen.push_back("leave"); };
    engine::World::RunFrame(0.1f);
    engine::World::RunFrame(0.1f);
    EXPECT_TRUE(listener->isFocusInBox);
    target->GetTransform().SetPosition({30, 0, 0});
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "leave"}));
}

// Follows the UI camera through three situations: a main camera, a different main camera, and
// none.
TEST_F(SelectorsTest, TheUICameraJoinsTheStackOfTheMainCameraAgainWhenItChanges) {
    SceneObject* uiObject = SceneObject::Create("ui camera");
    auto* uiCamera = uiObject->AddComponent<render::Camera>();
    uiObject->AddComponent<UICamera>();
    engine::World::RunFrame(0.1f);
    EXPECT_TRUE(uiObject->IsPersistent());
    EXPECT_EQ(render::PipelineCameraData::RenderTypeOf(*uiCamera), render::CameraRenderType::Overlay);
    ASSERT_EQ(render::PipelineCameraData::Of(*camera)->GetCameraStack().size(), 1u);

    SceneObject* next = SceneObject::Create("next camera");
    next->SetTag(render::Camera::GetMainCameraTag());
    auto* nextCamera = next->AddComponent<render::Camera>();
    // The old camera keeps its tag, so it has to be switched off for the new one to be found as
    // the main camera.
    camera->GetSceneObject().SetActive(false);
    engine::World::RunFrame(0.1f);
    // Joining the new stack is not enough; the UI camera must also leave the old one, or it would
    // be listed in both.
    EXPECT_TRUE(render::PipelineCameraData::Of(*camera)->GetCameraStack().empty());
    ASSERT_NE(render::PipelineCameraData::Of(*nextCamera), nullptr);
    EXPECT_EQ(render::PipelineCameraData::Of(*nextCamera)->GetCameraStack().size(), 1u);

    // With both tagged cameras inactive there is no stack to join, so the UI camera has to go back
    // from Overlay to Base.
    next->SetActive(false);
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(render::PipelineCameraData::RenderTypeOf(*uiCamera), render::CameraRenderType::Base)
        << "alone without a main camera";
}

} // namespace
