#include "Platform/Physics/Physics.h"
#include "tests/Platform/Physics/PhysicsFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <limits>

namespace {

using physics::Physics;

glm::quat AboutY(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

struct OverlapCase {
    const char* name;
    BoxPlacement box;
    glm::vec3 center;
    glm::vec3 halfExtents;
    glm::quat orientation;
    bool overlaps;
};

class OverlapTableTest : public PhysicsTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTableTest, OneBoxAgainstTheQueryBox) {
    const OverlapCase& c = GetParam();
    physics::BoxCollider* box = AddBox(c.box);
    EXPECT_EQ(box->OverlapsBox(c.center, c.halfExtents, c.orientation), c.overlaps);
    std::array<physics::Collider*, 1> found{};
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(c.center, c.halfExtents, found, c.orientation), c.overlaps ? 1 : 0);
}

const glm::quat kNone(1, 0, 0, 0);
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Boxes, OverlapTableTest,
    ::testing::Values(
        OverlapCase{"faces touch", {}, {1.0f, 0, 0}, {0.5f, 0.5f, 0.5f}, kNone, true},
        OverlapCase{"apart", {}, {1.01f, 0, 0}, {0.5f, 0.5f, 0.5f}, kNone, false},
        OverlapCase{"inside", {.size = {4, 4, 4}}, {0.5f, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f}, kNone, true},
        OverlapCase{"negative half extents", {}, {0.9f, 0, 0}, {-0.5f, -0.5f, -0.5f}, kNone, true},
        OverlapCase{"turned query reaches over", {}, {1.2f, 0, 0}, {0.5f, 0.5f, 0.5f}, AboutY(45), true},
        OverlapCase{"turned query falls short", {}, {1.25f, 0, 0}, {0.5f, 0.5f, 0.5f}, AboutY(45), false},
        OverlapCase{"scaled collider", {.scale = {4, 1, 1}}, {1.9f, 0, 0}, {0.1f, 0.1f, 0.1f}, kNone, true},
        OverlapCase{"rotated collider's corner",
                    {.euler = {0, 45, 0}},
                    {0.8f, 0, 0},
                    {0.1f, 0.1f, 0.1f},
                    kNone,
                    true},
        OverlapCase{"beside the rotated collider's corner",
                    {.euler = {0, 45, 0}},
                    {0.55f, 0, 0.55f},
                    {0.1f, 0.1f, 0.1f},
                    kNone,
                    false},
        OverlapCase{"flat collider", {.size = {1, 0, 1}}, {0, 0.05f, 0}, {0.1f, 0.1f, 0.1f}, kNone, true},
        OverlapCase{
            "above the flat collider", {.size = {1, 0, 1}}, {0, 0.2f, 0}, {0.1f, 0.1f, 0.1f}, kNone, false},
        OverlapCase{"query centre not a number", {}, {kNaN, 0, 0}, {0.5f, 0.5f, 0.5f}, kNone, false},
        OverlapCase{"half extents not a number", {}, {0, 0, 0}, {kNaN, 0.5f, 0.5f}, kNone, false},
        OverlapCase{"collider position not a number",
                    {.position = {kNaN, 0, 0}},
                    {0, 0, 0},
                    {0.5f, 0.5f, 0.5f},
                    kNone,
                    false}),
    CaseName<OverlapCase>);

TEST_F(PhysicsTest, ASmallBufferKeepsTheFirstCollidersInCreationOrder) {
    std::array<physics::BoxCollider*, 5> boxes{};
    for (size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = AddBox({.position = {static_cast<float>(i) * 0.1f, 0, 0}}, "slot" + std::to_string(i));
    }
    std::array<physics::Collider*, 4> buffer{};
    ASSERT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, {1, 1, 1}, buffer), 4);
    for (size_t i = 0; i < buffer.size(); ++i) {
        EXPECT_EQ(buffer[i], boxes[i]) << i;
    }
    boxes[1]->SetEnabled(false);
    ASSERT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, {1, 1, 1}, buffer), 4);
    EXPECT_EQ(buffer[1], boxes[2]);
    EXPECT_EQ(buffer[3], boxes[4]);
}

TEST_F(PhysicsTest, OverlapFiltersByLayerMask) {
    AddBox({}, "ground", 3);
    physics::BoxCollider* troop = AddBox({}, "troop", 9);
    std::array<physics::Collider*, 4> buffer{};
    ASSERT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, {1, 1, 1}, buffer, kNone, 1u << 9), 1);
    EXPECT_EQ(buffer[0], troop);
}

TEST_F(PhysicsTest, WorldBoundsHoldTheTransformedCorners) {
    physics::BoxCollider* box = AddBox({.position = {10, 0, 0}, .euler = {0, 45, 0}, .size = {2, 2, 2}});
    engine::Bounds bounds = box->GetBounds();
    EXPECT_NEAR(bounds.GetCenter().x, 10.0f, 1e-5f);
    EXPECT_NEAR(bounds.GetExtents().x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(bounds.GetExtents().y, 1.0f, 1e-5f);
    EXPECT_NEAR(bounds.GetExtents().z, std::sqrt(2.0f), 1e-5f);
}

} // namespace
