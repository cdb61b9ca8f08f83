/*
 * Pins down how a Transform turns Euler angles into axes, keeps its placement through reparenting,
 * converts points, aims at a target and orders its children. Objects come from SceneObject::Create
 * and are reached through GetTransform, with parent links set either at creation or by SetParent.
 * Expected vectors are worked out by hand and compared within a tolerance, while general rotations
 * are compared as quaternions because different angle triples can describe one rotation.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

using namespace engine;

namespace {
constexpr float kEps = 1e-4f;

// Compares axis by axis, so a failure shows which one is off. Exact equality would trip over the
// rounding that trigonometry leaves at 90 degrees.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}
} // namespace

using TransformTest = EngineTest;

TEST_F(TransformTest, EulerAnglesFollowTheEngineConventions) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
    };
    // Left-handed, y up: yaw 90 turns forward to +x, pitch 90 to -y.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}},  {{0, 90, 0}, {1, 0, 0}},  {{90, 0, 0}, {0, -1, 0}},
        {{0, 0, 90}, {0, 0, 1}}, {{-90, 0, 0}, {0, 1, 0}},
    };
    auto& t = SceneObject::Create("a")->GetTransform();
    for (const auto& c : cases) {
        t.SetEulerAngles(c.euler);
        ExpectNear(t.GetForward(), c.forward);
    }
    // z is applied first, y last: a roll of 90 then a yaw of 90 puts right on +y, up on +z.
    t.SetEulerAngles({0, 90, 90});
    // The roll carries right from +x to +y, where the yaw leaves it; up goes to -x and the yaw
    // carries it on to +z. With the yaw first, right would end on -z.
    ExpectNear(t.GetRight(), {0, 1, 0});
    ExpectNear(t.GetUp(), {0, 0, 1});
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    const glm::vec3 cases[] = {{-30, 0, 0}, {10, 370, -45}, {45, 135, 200}, {0, -0.0f, 359}};
    auto& t = SceneObject::Create("a")->GetTransform();
    for (const auto& euler : cases) {
        t.SetLocalEulerAngles(euler);
        glm::vec3 back = t.GetLocalEulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        const glm::quat again = Transform::EulerToQuat(back);
        // A quaternion and its negation are the same rotation, so a dot product of 1 or -1 passes.
        EXPECT_NEAR(std::abs(glm::dot(again, t.GetLocalRotation())), 1.0f, kEps);
    }
    t.SetLocalEulerAngles({-30, 0, 0});
    ExpectNear(t.GetLocalEulerAngles(), {330, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    auto& parent = SceneObject::Create("parent")->GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});

    auto& kept = SceneObject::Create("kept")->GetTransform();
    kept.SetPosition({10, 0, 4});
    ASSERT_TRUE(kept.SetParent(&parent, true));
    ExpectNear(kept.GetPosition(), {10, 0, 4});
    // The world offset from the parent is (0, 0, 4). The parent's yaw points its right axis to -z,
    // so that is -4 along right, halved by the scale of 2.
    ExpectNear(kept.GetLocalPosition(), {-2, 0, 0});
    ExpectNear(kept.GetLossyScale(), {1, 1, 1});

    auto& local = SceneObject::Create("local")->GetTransform();
    local.SetPosition({0, 0, 1});
    ASSERT_TRUE(local.SetParent(&parent, false));
    ExpectNear(local.GetLocalPosition(), {0, 0, 1});
    // Here the local values stay: (0, 0, 1) scales to 2, turns to +x and is added to the parent's
    // 10.
    ExpectNear(local.GetPosition(), {12, 0, 0});
    EXPECT_EQ(local.GetSceneObject().GetParent(), &parent.GetSceneObject());
    EXPECT_EQ(World::GetRootObjects().size(), 1u);
}

TEST_F(TransformTest, SetParentRefusesACycle) {
    auto& a = SceneObject::Create("a")->GetTransform();
    auto& b = SceneObject::Create("b", &a.GetSceneObject())->GetTransform();
    // A refused call must leave both links as they were, hence the checks on either side.
    EXPECT_FALSE(a.SetParent(&b));
    EXPECT_EQ(b.GetParent(), &a);
    EXPECT_EQ(a.GetParent(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "descendant"));
}

TEST_F(TransformTest, TransformPointRoundTrips) {
    auto& parent = SceneObject::Create("p")->GetTransform();
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({30, 45, 60});
    parent.SetLocalScale({2, 1, 0.5f});
    auto& child = SceneObject::Create("c", &parent.GetSceneObject())->GetTransform();
    child.SetLocalPosition({0, 1, 0});
    child.SetLocalEulerAngles({0, 90, 0});
    const glm::vec3 point{3, -1, 7};
    ExpectNear(child.InverseTransformPoint(child.TransformPoint(point)), point);
    ExpectNear(child.TransformPoint(glm::vec3(0)), child.GetPosition());
    // The parent's z scale is 0.5, so 2 local units cover 1 world unit along forward.
    ExpectNear(parent.TransformPoint({0, 0, 2}), parent.GetPosition() + parent.GetForward() * 1.0f);
}

TEST_F(TransformTest, LookAtTurnsForwardAndKeepsRotationForZeroDirection) {
    auto& t = SceneObject::Create("a")->GetTransform();
    t.SetPosition({1, 0, 1});
    t.LookAt({1, 0, -5});
    ExpectNear(t.GetForward(), {0, 0, -1});
    ExpectNear(t.GetUp(), {0, 1, 0});
    const glm::quat before = t.GetRotation();
    // The target is the object's own position, which gives no direction to turn to.
    t.LookAt({1, 0, 1});
    EXPECT_NEAR(std::abs(glm::dot(before, t.GetRotation())), 1.0f, kEps);
    // Straight up is parallel to the usual up vector, so a plain cross product of the two would be
    // zero.
    t.LookAt({1, 10, 1});
    ExpectNear(t.GetForward(), {0, 1, 0});
}

TEST_F(TransformTest, FindAndSiblingOrder) {
    auto* root = SceneObject::Create("root");
    auto* a = SceneObject::Create("a", root);
    SceneObject::Create("b", root);
    auto* deep = SceneObject::Create("deep", a);
    EXPECT_EQ(root->GetTransform().Find("a/deep"), &deep->GetTransform());
    EXPECT_EQ(root->GetTransform().Find("a/none"), nullptr);
    a->GetTransform().SetAsLastSibling();
    EXPECT_EQ(root->GetTransform().GetChild(0)->GetSceneObject().GetName(), "b");
    EXPECT_EQ(a->GetTransform().GetSiblingIndex(), 1u);
}
