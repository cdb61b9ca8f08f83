/*
 * Steps the world in quarter-second frames and compares two battle components with exact numbers.
 * BusMove shifts its object by speed times frame time and switches an animator below it between
 * the idle and move states. LineController writes two endpoints into the line renderers of its
 * object and of a child, either once through Init or on later frames through SetupNodes. Each test
 * builds its own scene, and values driven by updates are read after a Frame call.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Render/LineRenderer.h"
#include "Scripts/Battle/BattleTexts.h"
#include "Scripts/Battle/BusMove.h"
#include "Scripts/Battle/LineController.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneObject;

class BattleHelpersTest : public EngineTest {
protected:
    // A quarter second keeps the expected values simple: at the default 5 units per second one
    // frame moves the bus 1.25 units.
    static void Frame() { engine::World::RunFrame(0.25f); }
};

TEST_F(BattleHelpersTest, BusDrivesAlongItsLocalZAndSwitchesItsAnimation) {
    const nlohmann::json document = {
        {"clips",
         {{{"name", "idle"}, {"length", 1.0}, {"loop", true}},
          {{"name", "move"}, {"length", 1.0}, {"loop", true}}}},
        {"layers",
         {{{"name", "Base"},
           {"states",
            {{{"name", std::string(battle_texts::kIdleState)}, {"clip", "idle"}},
             {{"name", std::string(battle_texts::kMoveState)}, {"clip", "move"}}}}}}}};
    std::string error;
    auto controller = animation::AnimatorController::FromJson(document, "bus", error);
    ASSERT_TRUE(controller) << error;
    SceneObject* bus = SceneObject::Create("bus");
    // With this turn the bus's own forward axis points along the parent's x. The checks still
    // expect z to grow and x to stay 0, so the step goes into the local position without being
    // rotated.
    bus->GetTransform().SetLocalEulerAngles({0, 90, 0});
    SceneObject* body = SceneObject::Create("body", bus);
    // The animator sits on the child, so the state checks below also cover the lookup from the bus
    // down to its body.
    body->AddComponent<animation::Animator>()->SetController(controller);
    auto* move = bus->AddComponent<BusMove>();
    Frame();
    EXPECT_NEAR(bus->GetTransform().GetLocalPosition().z, 1.25f, 1e-5f) << "5 units per second";
    EXPECT_NEAR(bus->GetTransform().GetLocalPosition().x, 0.0f, 1e-5f);

    move->SetSpeed(0.0f);
    Frame();
    const auto* animator = body->GetComponent<animation::Animator>();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(battle_texts::kIdleState));
    EXPECT_NEAR(bus->GetTransform().GetLocalPosition().z, 1.25f, 1e-5f);
    // A negative speed counts as moving and drives backwards: 1.25 - 2 * 0.25 = 0.75.
    move->SetSpeed(-2.0f);
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(battle_texts::kMoveState));
    EXPECT_NEAR(bus->GetTransform().GetLocalPosition().z, 0.75f, 1e-5f);

    // Without an animator only the speed changes.
    SceneObject* cart = SceneObject::Create("cart");
    cart->AddComponent<BusMove>()->SetSpeed(0.0f);
    Frame();
    EXPECT_EQ(cart->GetTransform().GetLocalPosition(), glm::vec3(0.0f));
}

TEST_F(BattleHelpersTest, LinesRunBetweenPointsInTheObjectsSpace) {
    SceneObject* holder = SceneObject::Create("lines");
    // The offset tells world from local points: world (12, 1, 4) must arrive as local (2, 1, 4).
    holder->GetTransform().SetPosition({10, 0, 0});
    auto* own = holder->AddComponent<render::LineRenderer>();
    SceneObject* child = SceneObject::Create("shadow", holder);
    auto* shadow = child->AddComponent<render::LineRenderer>();
    shadow->SetPositionCount(3);
    auto* lines = holder->AddComponent<LineController>();

    lines->Init(10, 0, 0, 12, 1, 4);
    EXPECT_EQ(own->GetPositions(), (std::vector<glm::vec3>{{0, 0, 0}, {2, 1, 4}}));
    EXPECT_EQ(shadow->GetPositionCount(), 3) << "a child line keeps its count";
    EXPECT_EQ(shadow->GetPosition(1), glm::vec3(2, 1, 4));

    SceneObject* from = SceneObject::Create("from");
    SceneObject* to = SceneObject::Create("to");
    to->GetTransform().SetPosition({15, 0, 0});
    lines->SetupNodes(&from->GetTransform(), &to->GetTransform());
    Frame();
    EXPECT_EQ(own->GetPositions(), (std::vector<glm::vec3>{{-10, 0, 0}, {5, 0, 0}}));
    // The frame after this has to cope with nodes whose target is gone.
    engine::Object::Destroy(to);
    Frame();
    // The new target stands at the world origin, local x -10. If the nodes survived the disabling,
    // the line's end would move from 5 to -10 in the next frame.
    to = SceneObject::Create("to again");
    lines->SetupNodes(&from->GetTransform(), &to->GetTransform());
    lines->SetEnabled(false);
    lines->SetEnabled(true);
    Frame();
    EXPECT_EQ(own->GetPositions(), (std::vector<glm::vec3>{{-10, 0, 0}, {5, 0, 0}}))
        << "disabling dropped the nodes";
}

} // namespace
