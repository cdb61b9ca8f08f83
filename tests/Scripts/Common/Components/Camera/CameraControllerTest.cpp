/*
 * Drives the camera controller through simulated touches, world frames and Lua scripts, and checks
 * where the camera looks, how far it zooms and which callbacks fire. A test usually gets its
 * controller from the fixture, feeds it fingers or calls, then runs enough frames for the tweens
 * to finish before reading the target point and the zoom. The expected ground points come from the
 * same camera through ScreenPointToGround, so a swipe is judged by what lies under the finger.
 * Loops over cases reset the world and then the UI stage before building a new controller, which
 * keeps earlier controllers from answering the next touches.
 */
#include "Scripts/Common/Components/Camera/CameraController.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Lua/ValueTypes.h"
#include "Platform/Render/Camera.h"
#include "Platform/SceneTween/SceneTweens.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/GRoot.h"
#include "Platform/UI/UITexts.h"
#include "Scripts/Common/Components/Camera/CameraLua.h"
#include "Scripts/Common/Components/Camera/CameraSwipeGesture.h"
#include "Scripts/Common/Components/Camera/CameraTexts.h"
#include "Scripts/Common/Components/Camera/MapSwipeGesture.h"
#include "Scripts/Common/Components/Camera/RaycastGround.h"
#include "Scripts/Common/Components/Render/ShadowDistanceModifier.h"
#include "tests/Platform/UI/StageFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::SceneObject;
// Durations in these tests translate into frames of this length: a 0.2 s move needs 12 frames, so
// the usual 30 frames (0.5 s) leave room for it to end.
constexpr float kFrame = 1.0f / 60.0f;

// Compares each axis on its own, so a failure shows which coordinate is off. Points that went
// through a perspective projection need a looser tolerance than the default.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Extends the stage fixture, which supplies the fingers, the panels and the journal, with a
// ready-made camera and a record of the swipe callbacks.
class CameraControllerTest : public ui::test::StageTest {
protected:
    void TearDown() override {
        // The tween manager is a singleton, so a tween left running here would carry over into the
        // next test. It is emptied before the base fixture takes its own state down.
        tween::TweenManager::Instance().KillAll();
        StageTest::TearDown();
    }

    // A camera looking down at the ground (straight down when orthographic, 45 degrees otherwise),
    // with a wide limit area, configured before the controller wakes.
    CameraController* Controller(bool orthographic) {
        SceneObject* object = SceneObject::Create("scene camera");
        // Components added to an inactive object do not wake yet. The limit area, distance and
        // callbacks are therefore in place when SetActive(true) below wakes the controller.
        object->SetActive(false);
        object->GetTransform().SetEulerAngles({orthographic ? 90.0f : 45.0f, 0, 0});
        camera = object->AddComponent<render::Camera>();
        camera->SetOrthographic(orthographic);
        auto* controller = object->AddComponent<CameraController>();
        // The rectangle is given as x, y, width and height, so this one spans -500 to 500 on both
        // axes, wide enough that ordinary swipes do not meet the clamp.
        controller->LimitArea = engine::Rect(-500, -500, 1000, 1000);
        controller->Distance = 50;
        // The callbacks capture the fixture and append to its events, so a test can tell both
        // whether a swipe was followed and whether it ended.
        controller->onSwipeBegin = [this] { events.push_back("begin"); };
        controller->onSwipeMove = [this](glm::vec3) { events.push_back("move"); };
        controller->onSwipeEnd = [this] { events.push_back("end"); };
        object->SetActive(true);
        return controller;
    }

    // The ground point under a stage point (y down).
    glm::vec3 GroundUnder(glm::vec2 stagePoint) const {
        // Stage rows count down from the top and camera rows up from the bottom of a 720-pixel
        // screen, so stage y 400 becomes 720 - 1 - 400 = 319.
        return ScreenPointToGround(*camera, {stagePoint.x, 720.0f - 1.0f - stagePoint.y});
    }

    // Drags the first finger from a point in equal steps, one per frame.
    static void Swipe(glm::vec2 from, glm::vec2 step, int frames) {
        // The finger stays down at from + step * frames, because callers go on with a release, a
        // pause or a second finger. Each position is computed from the start point, so rounding
        // errors do not add up over long swipes.
        Press(from);
        for (int i = 1; i <= frames; ++i)
            Drag(from + step * static_cast<float>(i));
    }

    // The scripts' view: the camera controller as the global cam.
    static void BindScripts(lua::Environment& environment, CameraController* controller) {
        lua::BindScene(environment);
        BindCameraController(environment);
        // Push leaves the controller on top of the Lua stack, and lua_setglobal pops it again
        // under the name, so the stack ends as it began.
        lua::Value<CameraController*>::Push(environment.State(), controller);
        lua_setglobal(environment.State(), "cam");
    }

    // Belongs to the latest Controller() call: a second call replaces it, and a world reset leaves
    // it stale until the next call. It stays null in a test that builds its own camera object.
    render::Camera* camera = nullptr;
    // Names of the swipe callbacks in the order they came. A test with several cases has to clear
    // it between them.
    std::vector<std::string> events;
};

// The limit area here spans -20 to 20 on x and z. In the last case the target 18 plus the offset 5
// gives 23, which clamps to 20, while z becomes 0 + 4 = 4. Clamping before adding the offset would
// have given 23 on x.
TEST_F(CameraControllerTest, LookAtClampsXAndZIntoTheLimitAreaAfterTheShakeOffset) {
    struct Case {
        const char* name;
        glm::vec3 target;
        bool shakeOn;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {"inside", {5, 3, -7}, false, {5, 3, -7}},
        {"outside on x and z", {30, 0, -25}, false, {20, 0, -20}},
        {"y is never clamped", {0, 500, 0}, false, {0, 500, 0}},
        {"the shake offset is added before the clamp", {18, 0, 0}, true, {20, 0, 4}},
    };
    CameraController* controller = Controller(false);
    controller->LimitArea = engine::Rect(-20, -20, 40, 40);
    controller->ShakeOffest = {5, 0, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->ShakeOn = c.shakeOn;
        controller->LookAt(c.target);
        ExpectNear(controller->TargetPos(), c.expected);
        const engine::Transform& transform = controller->GetTransform();
        // The transform has to agree with the reported target: going Distance units forward from
        // the camera must arrive at the same point.
        ExpectNear(transform.GetPosition() + transform.GetForward() * controller->Distance, c.expected);
    }
}

// Runs with both projections, because the ground covered by one pixel is constant for the top-down
// orthographic camera but varies over the screen for the tilted perspective one.
TEST_F(CameraControllerTest, TheGrabbedGroundPointStaysUnderTheFinger) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        engine::World::Reset();
        ui::Stage::Reset();
        Controller(orthographic);
        Press({600, 400});
        Drag({610, 400});
        // The point is read after the first 10-pixel drag rather than at the press, so the
        // reference is what lies under the finger once the swipe is under way.
        const glm::vec3 grabbed = GroundUnder({610, 400});
        Drag({700, 300});
        Drag({650, 450});
        // Two further drags in different directions must bring the same ground point back under
        // the final finger position.
        ExpectNear(GroundUnder({650, 450}), grabbed, 1e-2f);
        Release({650, 450});
    }
}

// Both conditions are needed: the switch on the controller and the marker in the panel's data.
// Three cases lack one or both, and the fourth has the two together.
TEST_F(CameraControllerTest, ASwipeThatStartsOnUIIsIgnoredUnlessMarkedSwipeThrough) {
    struct Case {
        const char* name;
        bool canUISwipe;
        const char* data;
        bool followed;
    };
    const Case cases[] = {
        {"on UI", false, "", false},
        {"marked but the switch is off", false, camera_texts::kSwipeThroughMarker, false},
        {"switch on but not marked", true, "other", false},
        {"marked and the switch on", true, camera_texts::kSwipeThroughMarker, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        ui::Stage::Reset();
        events.clear();
        CameraController* controller = Controller(true);
        controller->SetCanUISwipe(c.canUISwipe);
        // The panel covers 100 to 500 on both axes, so the whole 20-pixel swipe from x 200 to 220
        // stays on it.
        auto panel = Panel("panel", 100, 100, 400, 400);
        panel->SetData(c.data);
        Swipe({200, 200}, {4, 0}, 5);
        Release({220, 200});
        // The end callback is looked up separately, since a swipe that was ignored at its start
        // must not report an end on release either.
        const bool ended = std::find(events.begin(), events.end(), "end") != events.end();
        EXPECT_EQ(!events.empty(), c.followed);
        EXPECT_EQ(ended, c.followed);
    }
}

// One finger swipes 30 pixels first, so a swipe is already running when the second finger lands.
TEST_F(CameraControllerTest, ASecondFingerFreezesTheSwipeButNotThePinch) {
    CameraController* controller = Controller(false);
    controller->Distance = 40;
    Swipe({600, 300}, {0, 10}, 3);
    const glm::vec3 before = controller->TargetPos();
    using engine::TouchPhase;
    Frame({At(0, {600, 330}, TouchPhase::Stationary), At(1, {700, 330}, TouchPhase::Began)});
    // Both fingers to one point: scale 0 asks for a 100-fold zoom-out, clamped to the limit.
    Frame({At(0, {650, 360}, TouchPhase::Moved), At(1, {650, 360}, TouchPhase::Moved)});
    // The first finger moved 50 pixels sideways and 30 down during the pinch, yet the target must
    // stay where it was before the second finger came.
    ExpectNear(controller->TargetPos(), before);
    EXPECT_FLOAT_EQ(controller->Distance, controller->LimitDistance.y);
}

// The glide is expected to cover velocity * SwipeTweenDuration / 3. A pause of 0.1 s before the
// release cuts that to 1/32 of the distance.
TEST_F(CameraControllerTest, InertiaGlidesAboutAThirdOfVelocityTimesDurationAndDecaysAfterAPause) {
    struct Case {
        const char* name;
        float pause;
        float factor;
    };
    const Case cases[] = {{"released while moving", 0.0f, 1.0f},
                          {"released after 0.1 s", 0.1f, 1.0f / 32.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        ui::Stage::Reset();
        CameraController* controller = Controller(true);
        const glm::vec2 step{-2, 0};
        // Ninety equal steps give 1.5 s of steady movement, so the speed at release is known: 2
        // pixels a frame to the left.
        Swipe({600, 360}, step, 90);
        const glm::vec2 last = glm::vec2(600, 360) + step * 90.0f;
        // The camera moves against the finger to keep the grabbed point under it. The difference
        // is therefore taken as last minus next, which makes a leftward drag a positive camera
        // movement on x.
        const float perFrame = (GroundUnder(last) - GroundUnder(last + step)).x;
        const float velocity = perFrame / kFrame;
        // The stationary frame is one kFrame short of the pause, about 0.083 s instead of 0.1 s,
        // which leaves the remaining frame for the release.
        if (c.pause > 0.0f)
            Frame({At(0, last, engine::TouchPhase::Stationary)}, c.pause - kFrame);
        const glm::vec3 released = controller->TargetPos();
        Release(last);
        for (int i = 0; i < 60; ++i)
            engine::World::RunFrame(kFrame);
        const float glide = controller->TargetPos().x - released.x;
        const float expected = velocity * controller->SwipeTweenDuration / 3.0f * c.factor;
        // The margin is 8 percent of the expected glide rather than a fixed distance, because the
        // two cases differ by a factor of 32.
        EXPECT_NEAR(glide, expected, std::abs(expected) * 0.08f);
    }
}

// A size of 0 means no zoom, and NoTarget means no move. With both, no tween is started on the
// transform, and the completion callback is not called even after 0.5 s.
TEST_F(CameraControllerTest, LookAtAndZoomWithNoTargetAndNoSizeStartsNothing) {
    CameraController* controller = Controller(false);
    bool completed = false;
    controller->LookAtAndZoom(CameraController::NoTarget, 0, 0.2f, tween::Ease::Linear,
                              [&] { completed = true; });
    EXPECT_FALSE(tween::TweenManager::Instance().IsTweening(
        tween::TweenTarget::FromObject(controller->GetTransform())));
    for (int i = 0; i < 30; ++i)
        engine::World::RunFrame(kFrame);
    EXPECT_FALSE(completed);

    // With a real target the size of 0 leaves out just the zoom: the move still runs and reports
    // its completion.
    controller->LookAtAndZoom({5, 0, 5}, 0, 0.2f, tween::Ease::Linear, [&] { completed = true; });
    for (int i = 0; i < 30; ++i)
        engine::World::RunFrame(kFrame);
    EXPECT_TRUE(completed);
    ExpectNear(controller->TargetPos(), {5, 0, 5});
}

// Scripts can ask whether something else holds the camera. The controller's own move must not
// count, although it concerns the same transform.
TEST_F(CameraControllerTest, OnlySceneTweensAndAFollowTargetOccupyTheCamera) {
    CameraController* controller = Controller(false);
    const auto target = tween::TweenTarget::FromObject(controller->GetTransform());
    controller->LookAtAndZoom({5, 0, 5}, 30, 0.5f, tween::Ease::Linear, nullptr);
    EXPECT_FALSE(controller->IsOccupied()) << "the camera's own moves do not count";
    // Made through SceneTweens with the camera's transform as its target, which is what makes this
    // tween count as occupying the camera.
    scene_tween::SceneTweens().To(0.0f, 1.0f, 0.1f)->SetTarget(target);
    EXPECT_TRUE(controller->IsOccupied());
    for (int i = 0; i < 10; ++i)
        engine::World::RunFrame(kFrame);
    // Ten frames are about 0.167 s, past the 0.1 s scene tween but well inside the 0.5 s requested
    // for the camera's own move, so the answer is again no.
    EXPECT_FALSE(controller->IsOccupied());
    SceneObject* unit = SceneObject::Create("unit");
    controller->SetFollowTarget(&unit->GetTransform());
    EXPECT_TRUE(controller->IsOccupied());
    unit->GetTransform().SetPosition({7, 0, -3});
    engine::World::RunFrame(kFrame);
    // A single frame is enough to reach the followed object: the follow puts the target on it at
    // once instead of gliding there.
    ExpectNear(controller->TargetPos(), {7, 0, -3});
}

// The offset 0.3 is a fraction of the screen height counted from the bottom, so the point must
// appear at 720 * 0.3 = 216, centred horizontally at 640.
TEST_F(CameraControllerTest, FocusOnBringsThePointToTheScreenOffsetAndCancelRestores) {
    struct Case {
        const char* name;
        float size;
        float zoom;
    };
    const Case cases[] = {{"size 0 keeps the zoom", 0, 50}, {"zooms in", 30, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        ui::Stage::Reset();
        CameraController* controller = Controller(false);
        controller->LookAt({10, 0, 10});
        const glm::vec3 point{40, 0, -30};
        controller->FocusOn(point, 0.3f, c.size, 0.2f, true);
        for (int i = 0; i < 30; ++i)
            engine::World::RunFrame(kFrame);
        EXPECT_FLOAT_EQ(controller->Distance, c.zoom);
        const glm::vec3 screen = camera->WorldToScreenPoint(point);
        EXPECT_NEAR(screen.x, 640.0f, 0.5f);
        EXPECT_NEAR(screen.y, 720.0f * 0.3f, 0.5f);

        // Cancelling has to bring back both the target from before the focus, {10, 0, 10}, and the
        // distance of 50, also when the focus had zoomed to 30.
        controller->CancelFocusOn(0.2f);
        for (int i = 0; i < 30; ++i)
            engine::World::RunFrame(kFrame);
        ExpectNear(controller->TargetPos(), {10, 0, 10});
        EXPECT_FLOAT_EQ(controller->Distance, 50);
        // A repeated cancel is allowed and leaves the controller unfocused.
        controller->CancelFocusOn(0.2f);
        EXPECT_FALSE(controller->IsFocused());
    }
}

// NaN compares false with every number, so an ordinary clamp such as std::clamp lets it through.
// Both entry points that take a zoom, FocusOn and Zoom, are given one.
TEST_F(CameraControllerTest, ANaNZoomFromTheScriptsLeavesTheZoomAsItWas) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        engine::World::Reset();
        ui::Stage::Reset();
        CameraController* controller = Controller(orthographic);
        // The zoom lives in a different place for each projection: the camera's orthographic size,
        // or the controller's distance.
        const float zoom = orthographic ? camera->GetOrthographicSize() : controller->Distance;
        controller->FocusOn({40, 0, -30}, 0.3f, std::nanf(""), 0.2f, true);
        controller->Zoom(std::nanf(""), 0.2f, tween::Ease::Linear, nullptr);
        for (int i = 0; i < 30; ++i)
            engine::World::RunFrame(kFrame);
        EXPECT_FLOAT_EQ(controller->Distance, orthographic ? 50.0f : zoom);
        EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), orthographic ? zoom : camera->GetOrthographicSize());
        EXPECT_FALSE(std::isnan(controller->OrthographicSize));
        EXPECT_FALSE(std::isnan(controller->TargetPos().x));
    }
}

// NaN spreads through arithmetic: once it is in a stored target or a smoothed velocity, each later
// result is NaN too. The bad values therefore come before good ones, to show that nothing kept
// them.
TEST_F(CameraControllerTest, ANaNPointNeitherMovesTheCameraNorSticksToIt) {
    CameraController* controller = Controller(false);
    controller->LookAt({10, 0, 10});
    const float nan = std::nanf("");
    controller->LookAt({nan, 0, nan});
    ExpectNear(controller->TargetPos(), {10, 0, 10});
    Press({600, 400});
    Drag({610, 400});
    // The bad position comes in the middle of a running swipe, followed by a valid drag and a
    // release. The frames after that give any glide time to run.
    Drag({nan, nan});
    Drag({620, 400});
    Release({620, 400});
    for (int i = 0; i < 30; ++i)
        engine::World::RunFrame(kFrame);
    EXPECT_FALSE(std::isnan(controller->TargetPos().x));
    EXPECT_FALSE(std::isnan(controller->GetTransform().GetPosition().z));
}

// Both controllers listen to the same finger. Destroying one in the middle of a swipe must leave
// the other following it without a new press.
TEST_F(CameraControllerTest, TwoControllersOutliveEachOtherAndTheUIRoot) {
    CameraController* first = Controller(false);
    CameraController* second = Controller(false);
    Press({600, 400});
    Drag({610, 400});
    engine::Object::Destroy(&first->GetSceneObject());
    // The frame after Destroy lets the removal take effect before the surviving controller is
    // tried.
    engine::World::RunFrame(kFrame);
    const glm::vec3 before = second->TargetPos();
    Drag({700, 300});
    EXPECT_NE(second->TargetPos(), before);
    Release({700, 300});
    // The UI root goes before the world here, so the remaining controller is torn down after the
    // stage it was listening to. Reaching the end of the test is the check.
    ui::Stage::Reset();
    engine::World::Reset();
}

// The pitch starts at 45 degrees. Ten steps of 20 pixels at a high PitchSpeed push it past either
// limit, so what remains is the limit itself: 89 swiping down, 1 swiping up.
TEST_F(CameraControllerTest, EditRotationKeepsPitchWithinOneTo89Degrees) {
    struct Case {
        const char* name;
        glm::vec2 step;
        float pitch;
    };
    const Case cases[] = {{"swiping down", {0, 200}, 89}, {"swiping up", {0, -200}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        ui::Stage::Reset();
        CameraController* controller = Controller(false);
        controller->IsEditRotation = true;
        controller->PitchSpeed = 500;
        Swipe({640, 360}, c.step / 10.0f, 10);
        EXPECT_NEAR(controller->GetTransform().GetLocalEulerAngles().x, c.pitch, 1e-3f);
    }
}

// Builds its own object because the shadow modifier has to be there before the controller wakes.
TEST_F(CameraControllerTest, ZoomKeepsTheShadowDistanceInStep) {
    SceneObject* object = SceneObject::Create("scene camera");
    object->SetActive(false);
    object->AddComponent<render::Camera>();
    auto* shadow = object->AddComponent<ShadowDistanceModifier>();
    auto* controller = object->AddComponent<CameraController>();
    // Equal limits make the zoom range zero wide, so a position within it, (distance - 20) / (20 -
    // 20), would divide by zero. The lower shadow distance is expected instead.
    controller->LimitDistance = {20, 20};
    object->SetActive(true);
    EXPECT_FLOAT_EQ(shadow->ShadowDistance, controller->ShadowDistanceRange.x) << "equal limits are guarded";
    // With limits 20 and 80, a zoom to 50 lies halfway, (50 - 20) / (80 - 20) = 0.5, for which the
    // shadow distance is 150.
    controller->LimitDistance = {20, 80};
    controller->Zoom(50, 0.1f, tween::Ease::Linear, nullptr);
    for (int i = 0; i < 10; ++i)
        engine::World::RunFrame(kFrame);
    EXPECT_FLOAT_EQ(shadow->ShadowDistance, 150);
}

// The start threshold is measured from the press and not per frame: four 1-pixel steps reach 304
// and start nothing, the fifth reaches 305 and begins the swipe.
TEST_F(CameraControllerTest, GesturesStartOnSlowDragsAndTheMapSwipeFollowsTheFirstFingerOnly) {
    for (bool camera : {true, false}) {
        SCOPED_TRACE(camera ? "camera swipe" : "map swipe");
        engine::World::Reset();
        ui::Stage::Reset();
        journal.clear();
        // The cast gives the two branches a common pointer type. Without it the conditional would
        // have two unrelated gesture types and not compile.
        ui::SwipeGesture* swipe =
            camera ? static_cast<ui::SwipeGesture*>(ui::Gesture::Create<CameraSwipeGesture>(root()))
                   : ui::Gesture::Create<MapSwipeGesture>(root());
        Listen(*swipe, "swipe", ui::texts::EventSwipeBegin);
        Swipe({300, 300}, {1, 0}, 4);
        EXPECT_TRUE(journal.empty());
        Drag({305, 300});
        // The extra parentheses around the vector keep the macro from splitting its arguments at
        // commas if more entries are added.
        EXPECT_EQ(journal, (std::vector<std::string>{"swipe:onBegin#0"})) << "1-pixel steps add up to 5";
        Release({305, 300});
    }
    auto* map = ui::Gesture::Create<MapSwipeGesture>(root());
    Listen(*map, "map", ui::texts::EventSwipeBegin);
    journal.clear();
    using engine::TouchPhase;
    // Finger 1 arrives with no finger 0 and moves 40 pixels, far beyond the threshold, so its
    // number is the one reason for nothing to start.
    Frame({At(1, {300, 300}, TouchPhase::Began)});
    Frame({At(1, {340, 300}, TouchPhase::Moved)});
    EXPECT_TRUE(journal.empty()) << "a second finger is not followed";
}

// The Vector4 is read as x, y, width and height, giving limits of 0 to 10. LookAt(-5, 3, 20)
// therefore ends at (0, 3, 10), with y left alone. The script stores its results in globals so
// that the C++ side can read them.
TEST_F(CameraControllerTest, ScriptsSetCallbacksAndMoveTheCamera) {
    CameraController* controller = Controller(false);
    lua::Environment environment;
    BindScripts(environment, controller);
    auto error = environment.DoString(R"(
        sizes = {}
        cam.onOrthographicSize = function(size) sizes[#sizes + 1] = size end
        cam.LimitArea = Native.Vector4(0, 0, 10, 10)
        cam:LookAt(Native.Vector3(-5, 3, 20))
        x, y, z = cam.TargetPos.x, cam.TargetPos.y, cam.TargetPos.z
        occupied = cam:IsOccupied()
        held = cam.onOrthographicSize ~= nil
    )",
                                      "=test");
    ASSERT_FALSE(error) << error->Message();
    EXPECT_FALSE(environment.Global().Get("occupied").AsBool());
    EXPECT_TRUE(environment.Global().Get("held").AsBool());
    EXPECT_EQ(environment.Global().Get("x").AsNumber(), 0);
    EXPECT_EQ(environment.Global().Get("y").AsNumber(), 3);
    EXPECT_EQ(environment.Global().Get("z").AsNumber(), 10);
    // The function assigned in Lua must also be visible as a set callback on the C++ side, not
    // just through the script's own getter.
    EXPECT_TRUE(static_cast<bool>(controller->onOrthographicSize));
}

// The camera outlives the scripts' environment: its follow and its zoom go on after a restart closed the
// functions the scripts left on it, without a failure in every frame.
TEST_F(CameraControllerTest, CallbacksOfAClosedEnvironmentArePassedOver) {
    CameraController* controller = Controller(true);
    engine::Transform& target = SceneObject::Create("target")->GetTransform();
    {
        lua::Environment environment;
        BindScripts(environment, controller);
        lua::Value<engine::Transform*>::Push(environment.State(), &target);
        lua_setglobal(environment.State(), "target");
        auto error = environment.DoString(R"(
            cam.onSwipeMove = function() end
            cam.onOrthographicSize = function() end
            cam:SetFollowTarget(target)
        )",
                                          "=test");
        ASSERT_FALSE(error) << error->Message();
        // Closes the environment while the controller still holds the two Lua callbacks and the
        // follow target.
        environment.Dispose();
    }
    // Drops what was logged up to here, so the final count covers just the frames that ran after
    // the closing.
    log.Clear();
    target.SetPosition({30, 0, 40});
    for (int frame = 0; frame < 3; ++frame)
        engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(controller->TargetPos().x, 30.0f);
    EXPECT_EQ(controller->TargetPos().z, 40.0f);
    // The zoom takes 0.05 s, three frames, and six are run. It changes the orthographic size, the
    // value that the closed onOrthographicSize callback was set to hear about.
    controller->Zoom(20.0f, 0.05f, tween::Ease::Linear, nullptr);
    for (int frame = 0; frame < 6; ++frame)
        engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(camera->GetOrthographicSize(), 20.0f);
    EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 0u);
}

} // namespace
