/*
 * Builds a small battlefield from JSON templates, then drives it from a Lua script and checks the
 * result from C++. Templates supply the component fields, the script reads some of them back,
 * changes others and calls methods, and the C++ side inspects the same components. Component
 * registration comes first, then the templates, one frame, the bindings and the script. A last
 * frame shows that the speed and follow settings made in Lua take effect in the update.
 */
#include "Scripts/Battle/BattleLua.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Physics/PhysicsComponents.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/RenderComponents.h"
#include "Scripts/Battle/BattleComponentTypes.h"
#include "Scripts/Battle/BattleTroop.h"
#include "Scripts/Battle/BattleTroopSelector.h"
#include "Scripts/Battle/BusMove.h"
#include "tests/Platform/UI/StageFixture.h"

#include <nlohmann/json.hpp>

namespace {

using engine::SceneObject;

class BattleLuaTest : public ui::test::StageTest {
protected:
    // A template instance renamed to its template's name, as scripts look it up.
    static SceneObject* Place(const char* name, const char* json) {
        // A failed instantiation is passed on as null without a rename, so the test can stop at
        // its own ASSERT_NE.
        SceneObject* object = engine::Instantiate(nlohmann::json::parse(json));
        if (object)
            object->SetName(name);
        return object;
    }
};

TEST_F(BattleLuaTest, TemplatesSetUpTheFieldAndScriptsDriveIt) {
    // The templates name their component types as strings, so these registrations have to precede
    // the first Place call.
    physics::RegisterPhysicsComponents();
    render::RegisterRenderComponents();
    RegisterBattleComponentTypes();
    // OverlapMask 4096 is 1 << 12, the bit of the slot's own layer 12.
    SceneObject* rig = Place("rig", R"({
        "components": [{"type": "BattleCameraController", "fields": {"PitchSpeed": 40, "PitchRange": 3}}],
        "children": [
            {"name": "slot", "layer": 12,
             "components": [{"type": "BoxCollider"},
                            {"type": "BattleTroop", "fields": {"OverlapMask": 4096, "IsDraggable": true}}],
             "children": [{"name": "SlotIcon"}, {"name": "LockIcon"},
                          {"name": "Hint", "children": [{"name": "Taken"}, {"name": "Free"}]}]},
            {"name": "lines", "position": [1, 0, 0],
             "components": [{"type": "LineRenderer"}, {"type": "LineController"}]}
        ]})");
    SceneObject* bus = Place("bus", R"({"components": [{"type": "BusMove", "fields": {"speed": 2}}]})");
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(bus, nullptr);
    // This frame runs at the template's speed of 2, giving z = 2 * 0.25 = 0.5, before the script
    // raises the speed to 4.
    Frame({}, 0.25f);
    ASSERT_EQ(bus->GetTransform().GetPosition().z, 0.5f);

    lua::Environment environment;
    lua::BindScene(environment);
    BindBattle(environment);
    // The script copies IsDraggable and OverlapMask before it changes the troop, so the string in
    // read shows the template's values. The hint is moved to (6, 1, 6), away from the one slot, so
    // CheckOverlap finds no target and overlapped stays nil.
    const auto error = environment.DoString(R"(
        local N = Native
        local rig = N.SceneObject.Find("rig")
        local selector = rig:AddComponent(N.typeof(N.BattleTroopSelector))
        selector.BattleTroop = 4096
        selector.Ground = 512
        local troop = N.SceneObject.Find("slot"):GetComponent(N.typeof(N.BattleTroop))
        local draggable, mask = troop.IsDraggable, troop.OverlapMask
        troop:SetLock(true)
        troop:ShowSlotIcon(true)
        troop.IsDraggable = false
        troop:SetHintPosition(N.Vector3(6, 1, 6))
        troop:CheckOverlap()
        overlapped = troop:GetTargetTransform()
        troop:ResetHintPosition()
        local camera = rig:GetComponent(N.typeof(N.BattleCameraController))
        camera:SetCanPitch(false)
        camera:SetIsFollow(true)
        camera:SetFollowTarget(N.SceneObject.Find("bus"))
        local bus = N.SceneObject.Find("bus"):GetComponent(N.typeof(N.BusMove))
        read = string.format("%s %d %g %g %g", draggable, mask, camera.PitchSpeed, camera.PitchRange, bus.speed)
        bus:SetSpeed(4)
        N.SceneObject.Find("lines"):GetComponent(N.typeof(N.LineController)):Init(1, 0, 0, 3, 2, 1)
    )",
                                            "=test");
    ASSERT_FALSE(error) << error->Message();
    // The %g format prints whole floats without a fraction, hence 40, 3 and 2.
    EXPECT_EQ(environment.Global().Get("read").AsString(), "true 4096 40 3 2");
    EXPECT_TRUE(environment.Global().Get("overlapped").IsNil());

    const auto* selector = rig->GetComponent<BattleTroopSelector>();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->BattleTroop, 4096u);
    EXPECT_EQ(selector->Ground, 512u);
    engine::Transform& slot = *rig->GetTransform().Find("slot");
    const auto* troop = slot.GetSceneObject().GetComponent<BattleTroop>();
    EXPECT_TRUE(troop->GetIsLock());
    EXPECT_FALSE(troop->GetIsDraggable());
    EXPECT_TRUE(slot.Find("LockIcon")->GetSceneObject().IsActiveSelf());
    // ShowSlotIcon(true) was called on a locked slot: the lock icon is shown in place of the slot
    // icon.
    EXPECT_FALSE(slot.Find("SlotIcon")->GetSceneObject().IsActiveSelf());
    // ResetHintPosition undid the script's move to (6, 1, 6).
    EXPECT_EQ(troop->GetHint()->GetLocalPosition(), glm::vec3(0.0f));
    const auto* line =
        rig->GetTransform().Find("lines")->GetSceneObject().GetComponent<render::LineRenderer>();
    // The lines object stood at x = 1 when Init ran, so world (1, 0, 0) and (3, 2, 1) became these
    // local points. The check comes before the next frame, which moves the rig.
    EXPECT_EQ(line->GetPositions(), (std::vector<glm::vec3>{{0, 0, 0}, {2, 2, 1}}));

    // The rig follows the bus, now at 4 units per second, along world z.
    Frame({}, 0.25f);
    EXPECT_EQ(bus->GetTransform().GetPosition().z, 1.5f);
    // The rig moves by the distance the bus covered in this frame, 4 * 0.25 = 1, and keeps its
    // offset; it does not jump to the bus's z of 1.5.
    EXPECT_EQ(rig->GetTransform().GetPosition().z, 1.0f);
}

} // namespace
