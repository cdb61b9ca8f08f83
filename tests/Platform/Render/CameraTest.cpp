/*
 * Checks the camera's projection math, render target handling and choice of main camera. The
 * projection tests compare independent routes to the same answer: screen to world against world to
 * screen, matrices against both, and rays against points at a known depth. Screen positions are
 * pixels from the bottom left, with z as the depth along the camera's forward axis. Most expected
 * numbers rest on the fixture's 200 x 100 screen, so changing that size changes them as well.
 */
#include "Platform/Render/CameraTexts.h"
#include "tests/Platform/Render/CameraFixture.h"

#include <glm/gtc/matrix_access.hpp>

#include <cmath>
#include <memory>

namespace render {
namespace {

constexpr float kTolerance = 1e-3f;

// Compares per component, so a failure names the axis; a value that is not a number fails too,
// because no comparison with it holds.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The camera of the map checks: looking straight down from (50, 100, 50).
Camera* TopDown(bool orthographic) {
    Camera* camera = CameraTest::NewCamera("top", {50, 100, 50}, {90, 0, 0});
    camera->SetOrthographic(orthographic);
    camera->SetOrthographicSize(10);
    return camera;
}

TEST_F(CameraTest, OrthographicRaysStartOnTheNearPlaneAndRunAlongForward) {
    Camera* camera = TopDown(true);
    const engine::Ray corner = camera->ScreenPointToRay({0, 0, 0});
    // Half the height is 10 and half the width 20, so pixel (0, 0) lies at x = 50 - 20 and z = 50
    // - 10. Pitched down by 90 degrees, the camera has world z as its screen-up direction.
    ExpectNear(corner.GetOrigin(), {30, 100 - camera->GetNearClipPlane(), 40});
    ExpectNear(corner.GetDirection(), {0, -1, 0});
    // Pixel coordinates are used as they are, without a half-pixel shift: 199 is 0.99 of the way
    // from the centre to the right edge, giving 50 + 19.8.
    const engine::Ray last = camera->ScreenPointToRay({199, 99, 0});
    ExpectNear(last.GetOrigin(), {69.8f, 100 - camera->GetNearClipPlane(), 59.8f});
    ExpectNear(last.GetDirection(), {0, -1, 0});
}

TEST_F(CameraTest, PerspectiveRaysStartOnTheNearPlaneThroughTheScreenPoint) {
    Camera* camera = NewCamera("eye", {3, 20, -7}, {35, 20, 0});
    camera->SetNearClipPlane(0.5f);
    const glm::vec3 forward = camera->GetTransform().GetForward();
    for (const glm::vec2 screen : {glm::vec2(0, 0), glm::vec2(100, 50), glm::vec2(199, 12)}) {
        const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(screen, 0));
        // The near distance is measured along forward, not from the eye to the ray's origin. For
        // pixels off the centre the origin is therefore farther than 0.5 from the eye, while its
        // projection on forward stays 0.5.
        EXPECT_NEAR(glm::dot(ray.GetOrigin() - glm::vec3(3, 20, -7), forward), 0.5f, kTolerance);
        // The point at depth 40 under the same pixel lies on the ray.
        const glm::vec3 far = camera->ScreenToWorldPoint(glm::vec3(screen, 40));
        const glm::vec3 toFar = far - ray.GetOrigin();
        ExpectNear(glm::normalize(toFar), ray.GetDirection());
    }
    // Pixel (100, 50) is the exact centre of the screen, where the ray must match the forward
    // axis.
    ExpectNear(camera->ScreenPointToRay({100, 50, 0}).GetDirection(), forward);
}

TEST_F(CameraTest, ScreenToWorldAndBackRoundTripForBothProjections) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = NewCamera("turned", {12, 40, -30}, {50, 215, 10});
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(17);
        camera->SetFieldOfView(45);
        // The list goes beyond the visible range on purpose: (-50, 300) is off the screen and
        // depth -5 is behind the camera. The conversions must neither clamp nor reject such input,
        // or the way back would give another point.
        for (const glm::vec3 screen :
             {glm::vec3(0, 0, 1), glm::vec3(199, 99, 80), glm::vec3(37.5f, 61.25f, 12),
              glm::vec3(-50, 300, 3), glm::vec3(100, 50, -5)}) {
            const glm::vec3 world = camera->ScreenToWorldPoint(screen);
            ExpectNear(camera->WorldToScreenPoint(world), screen);
        }
        for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(20, 5, 9), glm::vec3(-100, 30, 60)}) {
            const glm::vec3 screen = camera->WorldToScreenPoint(world);
            // Depth is signed distance along forward in both projections, neither the distance to
            // the eye nor a normalised depth value.
            EXPECT_NEAR(screen.z,
                        glm::dot(world - glm::vec3(12, 40, -30), camera->GetTransform().GetForward()),
                        kTolerance);
            ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-2f);
        }
    }
}

TEST_F(CameraTest, MatricesAgreeWithTheScreenMath) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = NewCamera("turned", {5, 10, -20}, {20, 30, 0});
        camera->SetOrthographic(orthographic);
        const glm::vec3 world(8, 4, 15);
        const glm::vec4 clip =
            camera->GetProjectionMatrix() * camera->GetWorldToCameraMatrix() * glm::vec4(world, 1);
        // In perspective the division by w turns clip coordinates into the -1 to 1 range; in an
        // orthographic projection w is 1 and it changes nothing.
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        // Maps -1..1 onto pixels: 100 and 50 are half the screen's width and height, so 0 gives
        // the centre (100, 50) and 1 gives the far edge (200, 100).
        EXPECT_NEAR((ndc.x + 1) * 100, screen.x, kTolerance);
        EXPECT_NEAR((ndc.y + 1) * 50, screen.y, kTolerance);
    }
}

TEST_F(CameraTest, FrustumPlanesPointInwards) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = NewCamera("plain", {0, 0, 0});
        camera->SetOrthographic(orthographic);
        camera->SetFarClipPlane(100);
        const auto planes = camera->CalculateFrustumPlanes();
        for (const engine::Plane& plane : planes)
            EXPECT_TRUE(plane.GetSide({0, 0, 50}));
        // Left, right, bottom, top, near, far.
        const glm::vec3 outside[] = {{-1000, 0, 50}, {1000, 0, 50}, {0, -1000, 50},
                                     {0, 1000, 50},  {0, 0, 0.1f},  {0, 0, 101}};
        // Each outside point is tested against the plane with the same index, so this fixes the
        // order of the planes as well as their direction. The near check uses the default near
        // distance, which has to be above 0.1 for it to hold.
        for (int i = 0; i < 6; ++i) {
            EXPECT_FALSE(planes[i].GetSide(outside[i])) << i;
            // Normals need unit length for a plane's distance to a point to be a true length.
            EXPECT_NEAR(glm::length(planes[i].GetNormal()), 1.0f, 1e-4f);
        }
    }
}

TEST_F(CameraTest, PixelSizeIsTheTargetsElseTheScreens) {
    Camera* camera = NewCamera("image");
    EXPECT_EQ(camera->GetPixelWidth(), 200);
    EXPECT_EQ(camera->GetPixelHeight(), 100);
    auto target = std::make_shared<RenderTexture>(64, 32, 24);
    camera->SetTargetTexture(target);
    EXPECT_EQ(camera->GetPixelWidth(), 64);
    EXPECT_EQ(camera->GetPixelHeight(), 32);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 2.0f);
    // A point straight ahead lands in the middle of the target, (64 / 2, 32 / 2), not in the
    // middle of the screen.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {32, 16, 10});
    // The shared pointer still holds the C++ object here. It is the destroyed state that makes the
    // camera read no target and fall back to the screen's size.
    engine::Object::DestroyImmediate(target.get());
    EXPECT_EQ(camera->GetTargetTexture(), nullptr);
    EXPECT_EQ(camera->GetPixelWidth(), 200);

    // A pooled temporary is referred to, not owned; released and destroyed, it reads as none.
    RenderTexture* temporary = RenderTexture::GetTemporary(40, 10);
    camera->SetTargetTexture(temporary);
    EXPECT_EQ(camera->GetPixelWidth(), 40);
    camera->SetTargetTexture(nullptr);
    EXPECT_EQ(camera->GetPixelWidth(), 200);
    camera->SetTargetTexture(temporary);
    RenderTexture::ReleaseTemporary(temporary);
    engine::Object::DestroyImmediate(temporary);
    EXPECT_EQ(camera->GetTargetTexture(), nullptr);
}

// Settings that would put a zero or a non-number into a divisor or a tangent must still give
// finite results. With an empty screen the aspect is 0 / 0, at 180 degrees the tangent of the half
// angle blows up, and equal planes make the depth range zero.
TEST_F(CameraTest, DegenerateSettingsGiveNumbers) {
    struct Case {
        const char* name;
        int screenWidth, screenHeight;
        bool orthographic;
        float size, fov, near, far;
    };
    const Case cases[] = {
        {"empty screen", 0, 0, false, 5, 60, 0.3f, 1000},
        {"zero field of view", 200, 100, false, 5, 0, 0.3f, 1000},
        {"flat field of view", 200, 100, false, 5, 180, 0.3f, 1000},
        {"zero near plane", 200, 100, false, 5, 60, 0, 1000},
        {"far before near", 200, 100, false, 5, 60, 10, 1},
        {"zero orthographic size", 200, 100, true, 0, 60, 0.3f, 1000},
        {"equal orthographic planes", 200, 100, true, 5, 60, 4, 4},
        {"field of view not a number", 200, 100, false, 5, NAN, 0.3f, 1000},
        {"planes not numbers", 200, 100, false, 5, 60, NAN, NAN},
        {"orthographic planes not numbers", 200, 100, true, 5, 60, NAN, NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because the first one leaves an empty screen behind.
        engine::ScreenInfo::Current().width = c.screenWidth;
        engine::ScreenInfo::Current().height = c.screenHeight;
        Camera* camera = NewCamera(c.name, {1, 2, 3}, {10, 20, 0});
        camera->SetOrthographic(c.orthographic);
        camera->SetOrthographicSize(c.size);
        camera->SetFieldOfView(c.fov);
        camera->SetNearClipPlane(c.near);
        camera->SetFarClipPlane(c.far);
        const engine::Ray ray = camera->ScreenPointToRay({10, 10, 0});
        EXPECT_TRUE(Finite(ray.GetOrigin()));
        // A length near 1 rules out a zero direction as well as one that is not a number.
        EXPECT_NEAR(glm::length(ray.GetDirection()), 1.0f, 1e-4f);
        // This is the camera's own position, so the depth is 0 and a plain perspective divide
        // would be a division by zero.
        EXPECT_TRUE(Finite(camera->WorldToScreenPoint({1, 2, 3})));
        EXPECT_TRUE(Finite(camera->WorldToScreenPoint({40, -2, 9})));
        EXPECT_TRUE(Finite(camera->ScreenToWorldPoint({10, 10, 5})));
        const glm::mat4 viewProjection = camera->GetProjectionMatrix() * camera->GetWorldToCameraMatrix();
        for (int column = 0; column < 4; ++column)
            EXPECT_TRUE(Finite(glm::vec3(viewProjection[column])) && std::isfinite(viewProjection[column].w));
        for (const engine::Plane& plane : camera->CalculateFrustumPlanes())
            EXPECT_TRUE(Finite(plane.GetNormal()) && std::isfinite(plane.GetDistance()));
    }
}

TEST_F(CameraTest, MainCameraIsTheFirstActiveEnabledTaggedOneAtEachCall) {
    Camera* untagged = NewCamera("untagged");
    Camera* first = NewCamera("first");
    Camera* second = NewCamera("second");
    first->GetSceneObject().SetTag(std::string(camera_texts::MainCameraTag));
    second->GetSceneObject().SetTag(std::string(camera_texts::MainCameraTag));
    EXPECT_EQ(Camera::GetMain(), first);

    first->GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::GetMain(), second);
    first->GetSceneObject().SetActive(true);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::GetMain(), second);
    first->SetEnabled(true);
    first->GetSceneObject().SetTag("Untagged");
    EXPECT_EQ(Camera::GetMain(), second);
    untagged->GetSceneObject().SetTag(std::string(camera_texts::MainCameraTag));
    // The camera tagged last wins because it was created first: creation order decides, not the
    // order in which tags were set.
    EXPECT_EQ(Camera::GetMain(), untagged);

    // Destroy waits for the end of a frame and none runs here, so a camera marked for destruction
    // must already be passed over.
    engine::Object::Destroy(&untagged->GetSceneObject());
    EXPECT_EQ(Camera::GetMain(), second);
    second->GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::GetMain(), nullptr);
    // The full list ignores tags but leaves out the inactive and the destroyed camera. Only the
    // first one remains, although it is no longer tagged as main.
    EXPECT_EQ(Camera::GetAllCameras(), std::vector<Camera*>{first});

    // The tag is a setting.
    Camera::SetMainCameraTag("WorldCamera");
    first->GetSceneObject().SetTag("WorldCamera");
    EXPECT_EQ(Camera::GetMain(), first);
    // The tag name is static and outlives the test, so it is put back here. No main camera is
    // found afterwards, since the first carries the other tag and the second is inactive.
    Camera::SetMainCameraTag(std::string(camera_texts::MainCameraTag));
    EXPECT_EQ(Camera::GetMain(), nullptr);
}

} // namespace
} // namespace render
