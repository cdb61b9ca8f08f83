#include "Platform/Physics/PhysicsLua.h"
#include "Platform/Lua/Delegate.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Physics/Physics.h"
#include "tests/Platform/Lua/LuaFixture.h"
#include "tests/Platform/Physics/PhysicsFixture.h"

namespace {

class PhysicsLuaTest : public lua::test::LuaTestOn<PhysicsTest> {
protected:
    void SetUp() override {
        LuaTestOn::SetUp();
        lua::BindScene(env);
        physics::BindPhysics(env);
    }
};

TEST_F(PhysicsLuaTest, ASelectionCallbackGetsAHitAndAnEmptyMiss) {
    AddBox({.position = {0, 0, 5}}, "troop");
    Run(R"(
        seen = {}
        function OnSelect(hit)
            if hit.collider == nil then
                seen[#seen + 1] = "miss"
            else
                seen[#seen + 1] = hit.transform.sceneObject.name .. "@" .. hit.distance
            end
        end
    )");
    lua::Delegate<physics::RaycastHit> onSelect(*env.Global().GetFunction("OnSelect"));
    for (glm::vec3 direction : {glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)}) {
        physics::RaycastHit hit;
        physics::Physics::Raycast(engine::Ray({0, 0, 0}, direction), hit, 1000.0f);
        ASSERT_FALSE(onSelect.Invoke(hit));
    }
    Run("joined = table.concat(seen, ',')");
    EXPECT_EQ(Global("joined").AsString(), "troop@4.5,miss");
}

TEST_F(PhysicsLuaTest, ScriptsCastRaysAndSizeBoxes) {
    physics::BoxCollider* box = AddBox({.position = {0, 0, 5}}, "gate", 4);
    Run(R"(
        local N = Native
        local box = N.SceneObject.Find("gate"):GetComponent(N.typeof(N.BoxCollider))
        box.size = N.Vector3(1, 1, 3)
        hitAll, hit = N.Physics.Raycast(N.Vector3(0, 0, 0), N.Vector3(0, 0, 1), 100)
        distance = hit.distance
        hitOther, other = N.Physics.Raycast(N.Vector3(0, 0, 0), N.Vector3(0, 0, 1), 100, 1 << 5)
        otherEmpty = other.collider == nil
        hitMasked = N.Physics.Raycast(N.Vector3(0, 0, 0), N.Vector3(0, 0, 1), 100, -1)
    )");
    EXPECT_EQ(box->GetSize(), glm::vec3(1, 1, 3));
    EXPECT_TRUE(Global("hitAll").AsBool());
    EXPECT_DOUBLE_EQ(Global("distance").AsNumber(), 3.5);
    EXPECT_FALSE(Global("hitOther").AsBool());
    EXPECT_TRUE(Global("otherEmpty").AsBool());
    EXPECT_TRUE(Global("hitMasked").AsBool());
}

} // namespace
