/*
 * Checks the meeting point of a ray with the ground plane y = 0, first with bare rays and then
 * with rays that a camera casts through screen pixels. The camera cases compare against points
 * worked out by hand or project the result back to its pixel.
 */
#include "Scripts/Common/Components/Camera/RaycastGround.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/Camera.h"
#include "tests/Platform/Render/CameraFixture.h"

#include <limits>

namespace {

// Compares each axis separately, so a failure names the coordinate.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The ray is treated as a whole line: from height 10 with direction {1, 1, 0} the ground lies at t
// = -10, which gives x = -10.
TEST(RaycastGroundTest, MeetsTheGroundAheadBehindOrReturnsTheOriginWhenParallel) {
    struct Case {
        const char* name;
        glm::vec3 origin, direction, expected;
    };
    // Dividing the height 7 by this smallest float would overflow to infinity, so such a direction
    // has to count as parallel.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const Case cases[] = {
        {"straight down", {3, 10, 4}, {0, -1, 0}, {3, 0, 4}},
        {"slanted", {0, 10, 0}, {0, -1, 1}, {0, 0, 10}},
        {"ground behind the origin", {0, 10, 0}, {1, 1, 0}, {-10, 0, 0}},
        {"origin on the ground", {5, 0, 5}, {0, -1, 1}, {5, 0, 5}},
        {"parallel", {1, 7, 2}, {1, 0, 0}, {1, 7, 2}},
        {"parallel within the float floor", {1, 7, 2}, {1, tiny, 0}, {1, 7, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(RaycastGround(engine::Ray(c.origin, c.direction)), c.expected);
    }
}

using ScreenGroundTest = render::CameraTest;

// The 200 x 100 screen with size 10 shows 40 x 20 units, 0.2 per pixel. Pixel 199 is thus at 30 +
// 39.8 = 69.8.
TEST_F(ScreenGroundTest, TopDownOrthographicCameraMapsScreenCornersToTheGround) {
    render::Camera* camera = NewCamera("map camera", {50, 100, 50}, {90, 0, 0});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    ExpectNear(ScreenPointToGround(*camera, {0, 0}), {30, 0, 40});
    ExpectNear(ScreenPointToGround(*camera, {199, 99}), {69.8f, 0, 59.8f});
    ExpectNear(ScreenPointToGround(*camera, {100, 50}), {50, 0, 50});
}

// The yaw of 10 degrees makes x and z both depend on each pixel coordinate, so a mixed-up axis
// would show in the way back.
TEST_F(ScreenGroundTest, PerspectiveGroundPointProjectsBackToItsPixel) {
    render::Camera* camera = NewCamera("scene camera", {0, 40, -40}, {45, 10, 0});
    for (const glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(120, 30), glm::vec2(199, 99)}) {
        const glm::vec3 ground = ScreenPointToGround(*camera, pixel);
        EXPECT_NEAR(ground.y, 0.0f, 1e-3f);
        const glm::vec3 back = camera->WorldToScreenPoint(ground);
        EXPECT_NEAR(back.x, pixel.x, 1e-2f);
        EXPECT_NEAR(back.y, pixel.y, 1e-2f);
    }
}

} // namespace
