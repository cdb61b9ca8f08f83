/*
 * Runs Lua scripts against the native geometry values, layers, tags and rectangle transforms, then
 * checks from C++ what they did. A script leaves its results in globals, which Global reads back,
 * and the second test also inspects the engine objects that its script changed. The fixture binds
 * the scene classes before a test and clears the layer names on both sides of it.
 */
#include "Platform/Engine/Layers.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/Platform/Lua/LuaFixture.h"

#include <nlohmann/json.hpp>

namespace {

class GeometryLuaTest : public lua::test::LuaTestOn<EngineTest> {
protected:
    void SetUp() override {
        LuaTestOn::SetUp();
        // Layer names are static state that outlives the fixture, so without this reset and the
        // one in TearDown a name set in one test would show up in another.
        engine::Layers::Reset();
        lua::BindScene(env);
    }
    void TearDown() override {
        engine::Layers::Reset();
        LuaTestOn::TearDown();
    }
};

TEST_F(GeometryLuaTest, ScriptsUseRaysBoundsAndRectsAsValues) {
    // The ray's direction of length 5 is normalised, so GetPoint(3) ends at z 3, not 15. The box
    // spans z 9 to 11, hence the entry at 9. Encapsulating then lifts max y from 1 to 5 and lowers
    // min z from 9 to -0.5.
    Run(R"(
        local N = Native
        local ray = N.Ray(N.Vector3(0, 0, 0), N.Vector3(0, 0, 5))
        directionZ = ray.direction.z
        pointZ = ray:GetPoint(3).z
        local box = N.Bounds(N.Vector3(0, 0, 10), N.Vector3(2, 2, 2))
        entry = box:IntersectRay(ray)
        miss = box:IntersectRay(N.Ray(N.Vector3(5, 0, 0), N.Vector3(0, 0, 1)))
        box:Encapsulate(N.Vector3(0, 5, 10))
        box:Encapsulate(N.Bounds(N.Vector3(0, 0, 0), N.Vector3(1, 1, 1)))
        maxY, minZ = box.max.y, box.min.z
        contains = box:Contains(N.Vector3(0, 4, 9))
        local rect = N.Rect(10, 20, 30, 40)
        xMax, centerY = rect.xMax, rect.center.y
        inside = rect:Contains(N.Vector2(10, 20))
        onEdge = rect:Contains(N.Vector2(40, 20))
        overlaps = rect:Overlaps(N.Rect.MinMaxRect(39, 59, 50, 70))
    )");
    EXPECT_DOUBLE_EQ(Global("directionZ").AsNumber(), 1.0);
    EXPECT_DOUBLE_EQ(Global("pointZ").AsNumber(), 3.0);
    EXPECT_NEAR(Global("entry").AsNumber(), 9.0, 1e-5);
    EXPECT_TRUE(Global("miss").IsNil());
    EXPECT_DOUBLE_EQ(Global("maxY").AsNumber(), 5.0);
    EXPECT_DOUBLE_EQ(Global("minZ").AsNumber(), -0.5);
    EXPECT_TRUE(Global("contains").AsBool());
    EXPECT_DOUBLE_EQ(Global("xMax").AsNumber(), 40.0);
    EXPECT_DOUBLE_EQ(Global("centerY").AsNumber(), 40.0);
    EXPECT_TRUE(Global("inside").AsBool());
    // A rectangle holds its low edges but not its high ones: x 10 is inside, x 40 (10 + 30) is
    // not.
    EXPECT_FALSE(Global("onEdge").AsBool());
    EXPECT_TRUE(Global("overlaps").AsBool());
}

TEST_F(GeometryLuaTest, ScriptsReachLayersTagsAndRectangleTransforms) {
    engine::Layers::SetName(8, "Ground");
    engine::Layers::SetName(9, "Unit");
    engine::SceneObject* panel =
        engine::Instantiate(nlohmann::json{{"name", "Panel"}, {"rectTransform", nlohmann::json::object()}});
    ASSERT_NE(panel, nullptr);
    // The lua delimiter is needed because Panel(Clone) is followed by a quote, which would end a
    // plain raw string.
    Run(R"lua(
        local N = Native
        groundLayer = N.LayerMask.NameToLayer("Ground")
        mask = N.LayerMask.GetMask({"Ground", "Unit", "Nowhere"})
        name9 = N.LayerMask.LayerToName(9)
        local unit = N.SceneObject.Create("unit")
        unit.layer = groundLayer
        unit.tag = "Enemy"
        found = N.SceneObject.FindWithTag("Enemy") == unit and unit:CompareTag("Enemy")
        local rt = N.SceneObject.Find("Panel(Clone)").transform
        rt.anchoredPosition = N.Vector2(12, -4)
        rt.pivot = N.Vector2(0, 1)
        sizeX = rt.sizeDelta.x
    )lua");
    EXPECT_EQ(Global("groundLayer").AsInteger(), 8);
    // Nowhere names no layer, so it adds no bit to the mask and raises no error.
    EXPECT_EQ(Global("mask").AsInteger(), (1 << 8) | (1 << 9));
    EXPECT_EQ(Global("name9").AsString(), "Unit");
    EXPECT_TRUE(Global("found").AsBool());
    EXPECT_EQ(engine::SceneObject::Find("unit")->GetLayer(), 8);
    EXPECT_EQ(panel->GetRectTransform()->GetAnchoredPosition(), glm::vec2(12, -4));
    EXPECT_EQ(panel->GetRectTransform()->GetPivot(), glm::vec2(0, 1));
    EXPECT_DOUBLE_EQ(Global("sizeX").AsNumber(), 100.0);
}

} // namespace
