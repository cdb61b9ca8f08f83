/*
 * Drives BattleCameraController with simulated mouse input and hand-run frames, then reads the
 * rig's transform. Input is set first and takes effect when World::RunFrame runs, so a press, move
 * or release needs a frame after it before the next change. The tests cover the pitch limits, the
 * conditions that block a drag, a release that happens while pitching is off, and following a
 * target along z.
 */
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Scripts/Battle/BattleCameraController.h"
#include "tests/Platform/UI/StageFixture.h"

namespace {

using engine::Input;
using engine::SceneObject;

class BattleCameraTest : public ui::test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        rig = SceneObject::Create("rig");
        controller = rig->AddComponent<BattleCameraController>();
    }
    void TearDown() override {
        // The button state is shared by the whole process. A failed assertion can leave a test
        // with the button held, which would leak into the next one.
        Input::ReleaseMouseButton(0);
        StageTest::TearDown();
    }

    // A press, a drag of dy pixels up the screen in steps, and a release.
    void PointerDrag(glm::vec2 from, float dy) {
        Input::SetMousePosition(from);
        Input::PressMouseButton(0);
        // Lets the controller see the press at the starting point before the pointer moves.
        engine::World::RunFrame(1.0f / 60.0f);
        for (int step = 1; step <= 4; ++step) {
            Input::SetMousePosition(from + glm::vec2(0, dy * static_cast<float>(step) / 4.0f));
            engine::World::RunFrame(1.0f / 60.0f);
            // Recorded at each step, so a jump in the middle of a drag is caught even if the final
            // pitch is right.
            pitches.push_back(Pitch());
        }
        Input::ReleaseMouseButton(0);
        engine::World::RunFrame(1.0f / 60.0f);
    }
    float Pitch() const {
        const float x = rig->GetTransform().GetLocalEulerAngles().x;
        // Angles may be read back as 0 to 360, so 355 becomes -5 and can be compared with the
        // limits.
        return x > 180.0f ? x - 360.0f : x;
    }

    SceneObject* rig = nullptr;
    BattleCameraController* controller = nullptr;
    std::vector<float> pitches;
};

TEST_F(BattleCameraTest, PitchStaysWithinTheRangeAcrossDrags) {
    controller->SetIsFollow(false);
    controller->SetCanPitch(true);
    // The yaw of 30 is there to show that tilting leaves it alone.
    rig->GetTransform().SetLocalEulerAngles({0, 30, 0});
    // Drags are given as fractions of the screen height, so the expected angles do not depend on
    // the resolution.
    const float height = static_cast<float>(engine::ScreenInfo::Current().height);
    // The first drag tilts down past the bound; the second starts from the recorded negative pitch
    // (read back as about 355 degrees) and must not jump to the upper bound.
    PointerDrag({640, 100}, height * 0.5f);
    EXPECT_NEAR(Pitch(), -5.0f, 1e-3f);
    PointerDrag({640, 100}, height * 0.05f);
    EXPECT_NEAR(Pitch(), -5.0f, 1e-3f) << "clamped at the lower bound";
    // A tenth of the height turns the camera 4 degrees, from -5 to -1. At that rate the first drag
    // asked for 20 degrees and the second for 2 more, both held at -5.
    PointerDrag({640, 600}, -height * 0.1f);
    EXPECT_NEAR(Pitch(), -1.0f, 1e-3f);
    for (float pitch : pitches)
        EXPECT_LE(std::abs(pitch), 5.0f + 1e-3f);
    EXPECT_NEAR(rig->GetTransform().GetLocalEulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(BattleCameraTest, PressesOnUIOrWhileFollowingDoNotTilt) {
    controller->SetCanPitch(true);
    PointerDrag({640, 100}, 300.0f);
    EXPECT_NEAR(Pitch(), 0.0f, 1e-4f) << "following";
    controller->SetIsFollow(false);
    // The panel covers the bottom left corner of the screen (stage y grows downwards).
    Panel("bar", 0, 620, 400, 100);
    // The panel spans x from 0 to 400 along the bottom edge, so this press lands on it. The later
    // press at x 640 misses it, leaving the pitch switch as the one thing that blocks that drag.
    PointerDrag({100, 50}, 300.0f);
    EXPECT_FALSE(controller->IsDragging());
    EXPECT_NEAR(Pitch(), 0.0f, 1e-4f) << "pressed on UI";
    controller->SetCanPitch(false);
    PointerDrag({640, 300}, 300.0f);
    EXPECT_NEAR(Pitch(), 0.0f, 1e-4f) << "pitching not allowed";
}

TEST_F(BattleCameraTest, AReleaseMissedWhilePitchingIsOffEndsTheDrag) {
    for (const bool byFollow : {true, false}) {
        SCOPED_TRACE(byFollow ? "following" : "pitching not allowed");
        controller->SetIsFollow(false);
        controller->SetCanPitch(true);
        rig->GetTransform().SetLocalEulerAngles({0, 0, 0});
        Input::SetMousePosition({640, 300});
        Input::PressMouseButton(0);
        engine::World::RunFrame(1.0f / 60.0f);
        ASSERT_TRUE(controller->IsDragging());
        // Pitching goes off while the button is down, and the release below falls into that
        // period, where the controller could miss it.
        byFollow ? controller->SetIsFollow(true) : controller->SetCanPitch(false);
        engine::World::RunFrame(1.0f / 60.0f);
        Input::ReleaseMouseButton(0);
        engine::World::RunFrame(1.0f / 60.0f);
        byFollow ? controller->SetIsFollow(false) : controller->SetCanPitch(true);
        // Moves 300 pixels with no button held; a drag that was still active would tilt the rig
        // here.
        Input::SetMousePosition({640, 600});
        engine::World::RunFrame(1.0f / 60.0f);
        EXPECT_FALSE(controller->IsDragging());
        EXPECT_NEAR(Pitch(), 0.0f, 1e-4f) << "no button is held";
    }
}

TEST_F(BattleCameraTest, FollowKeepsTheWorldZOffset) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition({0, 0, 100});
    SceneObject* target = SceneObject::Create("target", parent);
    target->GetTransform().SetLocalPosition({0, 0, 5});
    rig->GetTransform().SetPosition({1, 2, 90});
    // The offset is taken at this call: the rig's z of 90 minus the target's world z of 105 gives
    // -15.
    controller->SetFollowTarget(target);
    target->GetTransform().SetLocalPosition({3, 0, 25});
    engine::World::RunFrame(1.0f / 60.0f);
    // The target is now at world z 125, so the rig goes to 110. Its x stays 1 although the target
    // moved by 3.
    EXPECT_EQ(rig->GetTransform().GetPosition(), glm::vec3(1, 2, 110));
    // Without a target the rig must stay put; following on would have taken it to 150 - 15 = 135.
    controller->SetFollowTarget(nullptr);
    target->GetTransform().SetLocalPosition({3, 0, 50});
    engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(rig->GetTransform().GetPosition(), glm::vec3(1, 2, 110));
}

} // namespace
