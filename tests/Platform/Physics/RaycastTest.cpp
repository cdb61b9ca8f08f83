#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/World.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PhysicsComponents.h"
#include "tests/Platform/Physics/PhysicsFixture.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace {

using physics::Physics;
using physics::RaycastHit;

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct RayCase {
    const char* name;
    BoxPlacement box;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    bool hits;
    float distance;
    glm::vec3 normal;
};

class RaycastTableTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTableTest, OneBoxAgainstOneRay) {
    const RayCase& c = GetParam();
    physics::BoxCollider* box = AddBox(c.box);
    RaycastHit hit;
    engine::Ray ray(c.origin, c.direction);
    ASSERT_EQ(box->Raycast(ray, hit, c.maxDistance), c.hits);
    ASSERT_EQ(Physics::Raycast(ray, hit, c.maxDistance), c.hits);
    if (!c.hits) {
        EXPECT_FALSE(hit.collider);
        return;
    }
    EXPECT_EQ(hit.collider.Get(), box);
    EXPECT_EQ(hit.GetTransform(), &box->GetTransform());
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::length(hit.point - ray.GetPoint(c.distance)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-4f);
}

const float kHalfDiagonal = std::sqrt(0.5f);

INSTANTIATE_TEST_SUITE_P(
    Boxes, RaycastTableTest,
    ::testing::Values(
        RayCase{"unit box head on", {}, {0, 0, -5}, {0, 0, 1}, kNoLimit, true, 4.5f, {0, 0, -1}},
        RayCase{"from above", {}, {0, 10, 0}, {0, -1, 0}, kNoLimit, true, 9.5f, {0, 1, 0}},
        RayCase{"beyond the length limit", {}, {0, 0, -5}, {0, 0, 1}, 4.4f, false, 0, {}},
        RayCase{"just within the limit", {}, {0, 0, -5}, {0, 0, 1}, 4.5f, true, 4.5f, {0, 0, -1}},
        RayCase{"pointing away", {}, {0, 0, -5}, {0, 0, -1}, kNoLimit, false, 0, {}},
        RayCase{"start inside", {}, {0, 0, 0}, {0, 0, 1}, kNoLimit, false, 0, {}},
        RayCase{"zero direction", {}, {0, 0, -5}, {0, 0, 0}, kNoLimit, false, 0, {}},
        RayCase{"parallel outside a slab", {}, {0, 0.6f, -5}, {0, 0, 1}, kNoLimit, false, 0, {}},
        RayCase{
            "negative size", {.size = {-1, -1, -1}}, {0, 0, -5}, {0, 0, 1}, kNoLimit, true, 4.5f, {0, 0, -1}},
        RayCase{
            "offset centre", {.center = {0, 0, 2}}, {0, 0, -5}, {0, 0, 1}, kNoLimit, true, 6.5f, {0, 0, -1}},
        RayCase{"scaled", {.scale = {1, 1, 4}}, {0, 0, -5}, {0, 0, 1}, kNoLimit, true, 3.0f, {0, 0, -1}},
        RayCase{"rotated 45 about y meets the face beside the edge",
                {.euler = {0, 45, 0}},
                {-5, 0, 0.2f},
                {1, 0, 0},
                kNoLimit,
                true,
                5.0f - (kHalfDiagonal - 0.2f),
                {-kHalfDiagonal, 0, kHalfDiagonal}},
        RayCase{"rotated and scaled: the long side turns to x",
                {.position = {10, 0, 0}, .euler = {0, 90, 0}, .scale = {1, 1, 4}},
                {0, 0, 0},
                {1, 0, 0},
                kNoLimit,
                true,
                8.0f,
                {-1, 0, 0}},
        RayCase{"rotated and scaled: the short side along z",
                {.position = {10, 0, 0}, .euler = {0, 90, 0}, .scale = {1, 1, 4}},
                {10, 0, -5},
                {0, 0, 1},
                kNoLimit,
                true,
                4.5f,
                {0, 0, -1}},
        RayCase{
            "flattened by a zero scale", {.scale = {1, 0, 1}}, {0, 0, -5}, {0, 0, 1}, kNoLimit, false, 0, {}},
        RayCase{"not a number in the origin", {}, {kNaN, 0, -5}, {0, 0, 1}, kNoLimit, false, 0, {}},
        RayCase{"not a number as the limit", {}, {0, 0, -5}, {0, 0, 1}, kNaN, false, 0, {}},
        RayCase{"box at a position that is not a number",
                {.position = {kNaN, 0, 0}},
                {0, 0, -5},
                {0, 0, 1},
                kNoLimit,
                false,
                0,
                {}}),
    CaseName<RayCase>);

TEST_F(PhysicsTest, ScaledParentScalesTheChildBox) {
    engine::SceneObject* parent = engine::SceneObject::Create("parent");
    parent->GetTransform().SetLocalScale({3, 3, 3});
    physics::BoxCollider* box = AddBox({});
    box->GetTransform().SetParent(&parent->GetTransform(), false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine::Ray({0, 0, -5}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    engine::Bounds bounds = box->GetBounds();
    EXPECT_NEAR(bounds.GetExtents().x, 1.5f, 1e-5f);
}

TEST_F(PhysicsTest, NearestHitWinsAndTheMaskFilters) {
    AddBox({.position = {0, 0, 15}}, "far");
    physics::BoxCollider* nearest = AddBox({.position = {0, 0, 5}}, "near", 8);
    physics::BoxCollider* middle = AddBox({.position = {0, 0, 10}}, "middle");
    engine::Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider.Get(), nearest);
    ASSERT_TRUE(Physics::Raycast(ray, hit, kNoLimit, ~(1u << 8)));
    EXPECT_EQ(hit.collider.Get(), middle);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 9.0f, ~(1u << 8)));
    EXPECT_FALSE(hit.collider);
}

TEST_F(PhysicsTest, QueriesSkipDisabledInactiveAndDestroyedColliders) {
    physics::BoxCollider* disabled = AddBox({.position = {0, 0, 5}}, "disabled");
    physics::BoxCollider* inactive = AddBox({.position = {0, 0, 6}}, "inactive");
    physics::BoxCollider* destroyed = AddBox({.position = {0, 0, 7}}, "destroyed");
    physics::BoxCollider* live = AddBox({.position = {0, 0, 8}}, "live");
    disabled->SetEnabled(false);
    inactive->GetSceneObject().SetActive(false);
    engine::Object::Destroy(&destroyed->GetSceneObject());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider.Get(), live);
    engine::World::RunFrame(0.0f);
    ASSERT_TRUE(Physics::Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider.Get(), live);
}

TEST_F(PhysicsTest, EqualDistancesGoToTheEarlierCollider) {
    physics::BoxCollider* first = AddBox({.position = {0, 0, 5}}, "first");
    AddBox({.position = {0, 0, 5}}, "second");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider.Get(), first);
}

TEST_F(PhysicsTest, AMissOfOneColliderEmptiesTheHit) {
    physics::BoxCollider* box = AddBox({.position = {0, 0, 5}});
    RaycastHit hit;
    ASSERT_TRUE(box->Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), hit, kNoLimit));
    EXPECT_FALSE(box->Raycast(engine::Ray({0, 0, 0}, {0, 1, 0}), hit, kNoLimit));
    EXPECT_FALSE(hit.collider);
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(PhysicsTest, HitReadsTheTransformAtQueryTime) {
    physics::BoxCollider* box = AddBox({.position = {0, 0, 5}});
    RaycastHit hit;
    engine::Ray ray({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    box->GetTransform().SetPosition({0, 0, 20});
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
}

TEST_F(PhysicsTest, TemplatesPlaceBoxCollidersAndCopiesKeepTheirShape) {
    physics::RegisterPhysicsComponents();
    nlohmann::json gate = {
        {"name", "gate"},
        {"position", {0, 0, 10}},
        {"components",
         {{{"type", "BoxCollider"}, {"fields", {{"center", {0, 0, -1}}, {"size", {2, 2, 2}}}}}}}};
    engine::SceneObject* object = engine::Instantiate(gate);
    engine::SceneObject* copy = engine::Instantiate(*object, glm::vec3(0, 0, 20), glm::quat(1, 0, 0, 0));
    for (engine::SceneObject* placed : {object, copy}) {
        auto* box = placed->GetComponent<physics::BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->GetSize(), glm::vec3(2, 2, 2));
        EXPECT_EQ(box->GetCenter(), glm::vec3(0, 0, -1));
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider.Get(), object->GetComponent<physics::BoxCollider>());
    EXPECT_NEAR(hit.distance, 8.0f, 1e-5f);
}

} // namespace
